// One save through the platform's file code, for the tests that follow its
// system calls under strace: "save_once FILE CONTENT" saves CONTENT as FILE
// and prints "saved", or "error N" and where the old bytes were left. A call
// of getppid, which nothing else here makes, marks the start of the save in
// a trace, and another one its end.
#include <unistd.h>

#include <cstdio>
#include <string>

#include "platform/files.h"
#include "platform/platform_error.h"

// LeakSanitizer cannot look at a process that strace follows: a build under
// the sanitizers leaves leaks to the other tests.
extern "C" int __lsan_is_turned_off() { return 1; }

int main(int argc, char** argv) {
  if (argc != 3) {
    std::fputs("usage: save_once FILE CONTENT\n", stderr);
    return 2;
  }
  // Made before the mark: a build under the sanitizers maps memory for them.
  const std::string path = argv[1];
  const std::string content = argv[2];
  std::string outcome = "saved";
  ::getppid();
  try {
    lotto::writeFileSafely(path, content);
  } catch (const lotto::PlatformError& error) {
    outcome = "error " + std::to_string(error.errorNumber());
    if (!error.oldBytesIn().empty()) outcome += " " + error.oldBytesIn();
  }
  ::getppid();
  std::puts(outcome.c_str());
  return 0;
}
