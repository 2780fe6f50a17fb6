// What a test must not do to its own runner, done in a forked child: acting
// as another user, living under a file size limit, holding a lease or a
// pipe, running another program.
#pragma once

#include <fcntl.h>
#include <gtest/gtest.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <csignal>
#include <cstdlib>
#include <exception>
#include <functional>
#include <string>
#include <vector>

#include "own_user.h"
#include "platform/platform_error.h"

namespace lotto {

// The user and group nobody, whom the tests act as where root may do anything.
inline constexpr uid_t kNobody = 65534;

// How a child ended, as waitpid tells it, and what its work returned.
struct ChildEnd {
  int status = 0;
  std::string output;
  bool exited() const { return WIFEXITED(status) && WEXITSTATUS(status) == 0; }
  bool killedBy(int signal) const { return WIFSIGNALED(status) && WTERMSIG(status) == signal; }
};

// Runs `child` in a forked child with the end of a pipe to write to; the
// child exits with what it returns. Waits for its end, reading what it
// writes to the pipe.
inline ChildEnd forkedWithPipe(const std::function<int(int)>& child) {
  int pipe[2];
  if (::pipe2(pipe, O_CLOEXEC) != 0) return {-1, "no pipe"};
  const pid_t pid = ::fork();
  if (pid == 0) {
    ::close(pipe[0]);
    ::_exit(child(pipe[1]));
  }
  ::close(pipe[1]);
  ChildEnd end;
  char buffer[4096];
  for (ssize_t got; (got = ::read(pipe[0], buffer, sizeof buffer)) > 0;) end.output.append(buffer, got);
  ::close(pipe[0]);
  ::waitpid(pid, &end.status, 0);
  return end;
}

// Runs `work` in a forked child and waits for it to end.
inline ChildEnd inChild(const std::function<std::string()>& work) {
  return forkedWithPipe([&work](int out) {
    std::string output;
    try {
      output = work();
    } catch (const std::exception& error) {
      output = std::string("exception: ") + error.what();
    }
    for (std::size_t at = 0; at < output.size();) {
      const ssize_t put = ::write(out, output.data() + at, output.size() - at);
      if (put <= 0) break;
      at += static_cast<std::size_t>(put);
    }
    return 0;
  });
}

// Runs the program `arguments` names and waits for it to end: how it ended
// and what it wrote to stdout.
inline ChildEnd runProgram(const std::vector<std::string>& arguments) {
  return forkedWithPipe([&arguments](int out) {
    ::dup2(out, STDOUT_FILENO);
    std::vector<char*> argv;
    for (const std::string& argument : arguments) argv.push_back(const_cast<char*>(argument.c_str()));
    argv.push_back(nullptr);
    ::execv(argv[0], argv.data());
    return 127;
  });
}

// Starts `work` in a child that runs beside the test until it is stopped.
inline pid_t startChild(const std::function<void()>& work) {
  const pid_t child = ::fork();
  if (child == 0) {
    work();
    ::_exit(0);
  }
  return child;
}

inline void stopChild(pid_t child) {
  ::kill(child, SIGKILL);
  ::waitpid(child, nullptr, 0);
}

// "saved", or the error number of the PlatformError that `save` threw.
inline std::string outcomeOf(const std::function<void()>& save) {
  try {
    save();
    return "saved";
  } catch (const PlatformError& error) {
    return "error " + std::to_string(error.errorNumber());
  }
}

// Limits the size of the files this process writes.
inline void limitFileSize(rlim_t bytes) {
  rlimit limit{};
  ::getrlimit(RLIMIT_FSIZE, &limit);
  limit.rlim_cur = bytes;
  ::setrlimit(RLIMIT_FSIZE, &limit);
}

}  // namespace lotto

// Skips a test that sets up files for another user, which only root may.
#define REQUIRE_ROOT()                                                                               \
  do {                                                                                               \
    if (::geteuid() != 0) GTEST_SKIP() << "only root may make files of other users and act as them"; \
  } while (false)
