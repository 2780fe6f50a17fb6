// as_own_user PROCESSES COMMAND [ARGUMENT...]: runs the command as a user id
// that no other process has while it runs, limited to that many processes
// of the user, and exits as it exits. It stays root itself and holds the id
// until the command has ended.
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>

#include "own_user.h"

int main(int argc, char** argv) {
  if (argc < 3) {
    std::fprintf(stderr, "usage: as_own_user PROCESSES COMMAND [ARGUMENT...]\n");
    return 2;
  }
  const lotto::OwnUser user;
  if (user.id() == 0) {
    std::fprintf(stderr, "as_own_user: every user id of the tests is taken\n");
    return 2;
  }
  const auto processes = static_cast<rlim_t>(std::strtoul(argv[1], nullptr, 10));
  const pid_t child = ::fork();
  if (child == 0) {
    const rlimit limit{processes, processes};
    if (::setrlimit(RLIMIT_NPROC, &limit) != 0 || !lotto::becomeUser(user.id())) ::_exit(126);
    ::execvp(argv[2], argv + 2);
    ::_exit(127);
  }
  int status = 0;
  if (child < 0 || ::waitpid(child, &status, 0) != child) return 2;
  return WIFEXITED(status) ? WEXITSTATUS(status) : 128 + WTERMSIG(status);
}
