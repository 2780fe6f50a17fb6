// The command lotto-sim as the tests run it: the one built beside them, or
// the one that LOTTO_SIM names, as installed by the package.
#pragma once

#include <fcntl.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

namespace lotto {

inline std::string lottoSimPath() {
  const char* installed = std::getenv("LOTTO_SIM");
  return installed != nullptr && *installed != '\0' ? installed : LOTTO_SIM;
}

// What a run of the command left: its exit status, or -1 and the signal
// that ended it, and its standard output and error.
struct SimRun {
  int status = -1;
  int signal = 0;
  std::string out;
  std::string err;
};

// Runs lotto-sim with the arguments in `folder` and waits for it to end.
inline SimRun runLottoSim(const std::vector<std::string>& arguments, const std::filesystem::path& folder) {
  const std::filesystem::path out = folder / "sim.out", err = folder / "sim.err";
  std::vector<std::string> words{lottoSimPath()};
  words.insert(words.end(), arguments.begin(), arguments.end());
  const pid_t child = ::fork();
  if (child == 0) {
    std::vector<char*> argv;
    for (std::string& word : words) argv.push_back(word.data());
    argv.push_back(nullptr);
    const int outFd = ::open(out.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
    const int errFd = ::open(err.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
    if (::chdir(folder.c_str()) != 0 || ::dup2(outFd, 1) < 0 || ::dup2(errFd, 2) < 0) ::_exit(127);
    ::execv(argv.front(), argv.data());
    ::_exit(127);
  }
  int status = 0;
  ::waitpid(child, &status, 0);
  auto content = [](const std::filesystem::path& path) {
    std::ifstream in(path, std::ios::binary);
    std::ostringstream bytes;
    bytes << in.rdbuf();
    return bytes.str();
  };
  SimRun run;
  if (WIFEXITED(status)) run.status = WEXITSTATUS(status);
  if (WIFSIGNALED(status)) run.signal = WTERMSIG(status);
  run.out = content(out);
  run.err = content(err);
  return run;
}

}  // namespace lotto
