// Opening a file that may not answer: a name that is a pipe by the time it
// is opened, a pipe whose reader never reads, and a file on which another
// process holds a lease.
#include <fcntl.h>
#include <gtest/gtest.h>
#include <sys/ioctl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <csignal>
#include <filesystem>
#include <functional>

#include "child_process.h"
#include "file_folder.h"
#include "platform/cp1252_literal.h"
#include "platform/files.h"
#include "platform/lines.h"
#include "platform/platform_error.h"

namespace lotto {
namespace {

namespace fs = std::filesystem;

TEST_F(Files, NoFileOfTheNameGivesNoLines) {
  fs::create_symlink("FEHLT.TSY", path("LINK.TSY"));
  for (const std::string& name : {path("FEHLT.TSY"), path("LINK.TSY"), std::string()}) {
    SCOPED_TRACE(name);
    EXPECT_EQ(readLines(name, 4), std::nullopt);
  }
}

TEST_F(Files, APipeIsRefusedAtOnceThoughAWriterIsReady) {
  ASSERT_EQ(::mkfifo(path("ROHR.DAT").c_str(), 0644), 0);
  // A writer with a whole tip file waits for the reader that opens the pipe.
  const pid_t writer = startChild([&] {
    const int fd = ::open(path("ROHR.DAT").c_str(), O_WRONLY);
    const std::string lines =
        joinLines({"A\xAC"
                   "01",
                   "B\xAC"
                   "02"});
    if (fd >= 0 && ::write(fd, lines.data(), lines.size()) < 0) ::_exit(1);
  });
  try {
    const auto lines = readLines(path("ROHR.DAT"), 4);
    ADD_FAILURE() << "read " << (lines ? lines->size() : 0) << " lines from a pipe";
  } catch (const PlatformError& error) {
    EXPECT_EQ(error.errorNumber(), EINVAL);
    EXPECT_EQ(error.reason(), "Ist keine reguläre Datei"_cp1252);
    EXPECT_EQ(error.target(), "ROHR.DAT");
  }
  stopChild(writer);
}

TEST_F(Files, ASaveOntoAPipeIsRefusedAtOnceThoughAReaderIsThere) {
  ASSERT_EQ(::mkfifo(path("ROHR.DAT").c_str(), 0644), 0);
  // A reader that holds the pipe open and never reads: more than the pipe
  // holds would be written in part, then wait or fail.
  const int reader = ::open(path("ROHR.DAT").c_str(), O_RDONLY | O_NONBLOCK);
  ASSERT_GE(reader, 0);
  try {
    writeFileSafely(path("ROHR.DAT"), std::string(std::size_t{1} << 20, 'x'));
    ADD_FAILURE() << "saved into a pipe";
  } catch (const PlatformError& error) {
    EXPECT_EQ(error.errorNumber(), EINVAL);
    EXPECT_EQ(error.reason(), "Ist keine reguläre Datei"_cp1252);
    EXPECT_EQ(error.target(), "ROHR.DAT");
  }
  int waiting = -1;
  EXPECT_EQ(::ioctl(reader, FIONREAD, &waiting), 0);
  EXPECT_EQ(waiting, 0) << "bytes went into the pipe";
  ::close(reader);
}

// A process that holds a lease of `type` on a file until the test ends; as
// long as it holds a write lease nobody may open the file, while it holds a
// read lease nobody may open it for writing. It does not give way when asked.
class LeaseHolder {
 public:
  LeaseHolder(const std::string& path, int type) {
    int ready[2];
    if (::pipe(ready) != 0) return;
    child_ = startChild([&] {
      std::signal(SIGIO, SIG_IGN);
      const int fd = ::open(path.c_str(), O_RDONLY);
      const char held = fd >= 0 && ::fcntl(fd, F_SETLEASE, type) == 0 ? 'y' : 'n';
      if (::write(ready[1], &held, 1) != 1) ::_exit(1);
      ::pause();
    });
    char held = 'n';
    if (::read(ready[0], &held, 1) != 1) held = 'n';
    ::close(ready[0]);
    ::close(ready[1]);
    held_ = held == 'y';
  }
  ~LeaseHolder() {
    if (child_ > 0) stopChild(child_);
  }
  LeaseHolder(const LeaseHolder&) = delete;
  LeaseHolder& operator=(const LeaseHolder&) = delete;
  bool held() const { return held_; }

 private:
  pid_t child_ = -1;
  bool held_ = false;
};

TEST_F(Files, AFileThatAnotherProcessHoldsIsNotWaitedFor) {
  struct Case {
    const char* fault;
    int lease;
    std::function<void(const std::string&)> use;
  };
  const Case cases[] = {
      {"a load waited for the holder of a write lease", F_WRLCK, [](const std::string& file) { readLines(file, 4); }},
      // The second name makes the save write the file itself.
      {"a save in place waited for the holder of a read lease", F_RDLCK,
       [](const std::string& file) { writeFileSafely(file, "neu\r\n"); }},
  };
  writeBytes(path("SPIEL.DAT"), "alt\r\n");
  fs::create_hard_link(path("SPIEL.DAT"), path("ZWEIT.DAT"));
  for (const Case& c : cases) {
    SCOPED_TRACE(c.fault);
    std::string outcome;
    {
      const LeaseHolder holder(path("SPIEL.DAT"), c.lease);
      if (!holder.held()) GTEST_SKIP() << "the file system gives no leases here";
      outcome = outcomeOf([&] { c.use(path("SPIEL.DAT")); });
    }
    EXPECT_EQ(outcome, "error " + std::to_string(EWOULDBLOCK));
    EXPECT_EQ(contentOf(path("ZWEIT.DAT")), "alt\r\n");
  }
}

}  // namespace
}  // namespace lotto
