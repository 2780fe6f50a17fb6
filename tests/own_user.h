// A user id that no other process on the machine has while a test holds it,
// and how a process becomes a user: a limit on the processes of a user
// counts every process of that id, those of a test run beside this one too.
// Each id is held by a socket bound to its name in the abstract namespace,
// which the kernel gives to one holder at a time and frees when the holder
// ends; an id that runs a process is passed by.
#pragma once

#include <grp.h>
#include <sys/socket.h>
#include <sys/types.h>
#include <sys/un.h>
#include <unistd.h>

#include <cstddef>
#include <filesystem>
#include <fstream>
#include <string>

namespace lotto {

class OwnUser {
 public:
  OwnUser() {
    for (uid_t id = kFirst; id < kFirst + kIds && id_ == 0; ++id)
      if (hold(id) && !running(id)) id_ = id;
    if (id_ == 0) release();
  }
  ~OwnUser() { release(); }
  OwnUser(const OwnUser&) = delete;
  OwnUser& operator=(const OwnUser&) = delete;

  // 0 when every id was taken.
  uid_t id() const { return id_; }

 private:
  static constexpr uid_t kFirst = 54320;
  static constexpr uid_t kIds = 1000;

  bool hold(uid_t id) {
    release();
    socket_ = ::socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0);
    if (socket_ < 0) return false;
    const std::string name = "lotto-test-user-" + std::to_string(id);
    sockaddr_un address{};
    address.sun_family = AF_UNIX;
    name.copy(address.sun_path + 1, sizeof address.sun_path - 1);
    const auto length = static_cast<socklen_t>(offsetof(sockaddr_un, sun_path) + 1 + name.size());
    return ::bind(socket_, reinterpret_cast<const sockaddr*>(&address), length) == 0;
  }

  void release() {
    if (socket_ >= 0) ::close(socket_);
    socket_ = -1;
  }

  // Whether a process of the machine has this real user id.
  static bool running(uid_t id) {
    const std::string wanted = "Uid:\t" + std::to_string(id) + '\t';
    std::error_code ignored;
    for (const auto& entry : std::filesystem::directory_iterator("/proc", ignored)) {
      std::ifstream status(entry.path() / "status");
      for (std::string line; std::getline(status, line);)
        if (line.starts_with(wanted)) return true;
    }
    return false;
  }

  int socket_ = -1;
  uid_t id_ = 0;
};

// Becomes `user` (and the group of that number) for good; false when the
// process may not.
inline bool becomeUser(uid_t user) {
  return ::setgroups(0, nullptr) == 0 && ::setgid(user) == 0 && ::setuid(user) == 0;
}

}  // namespace lotto
