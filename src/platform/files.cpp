#include "platform/files.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <filesystem>
#include <functional>

#include "platform/platform_error.h"

namespace lotto {
namespace {

std::string fileName(const std::string& path) { return std::filesystem::path(path).filename().string(); }

[[noreturn]] void fail(PlatformError::Operation operation, const std::string& path, int error) {
  throw PlatformError(operation, fileName(path), error);
}

class FileDescriptor {
 public:
  explicit FileDescriptor(int fd) : fd_(fd) {}
  ~FileDescriptor() {
    if (fd_ >= 0) ::close(fd_);
  }
  FileDescriptor(const FileDescriptor&) = delete;
  FileDescriptor& operator=(const FileDescriptor&) = delete;
  int get() const { return fd_; }
  // Closes now, so that a failing close can be reported.
  int close() {
    const int result = ::close(fd_);
    fd_ = -1;
    return result;
  }

 private:
  int fd_;
};

void writeAll(int fd, const std::string& content, const std::function<void(int)>& abandon) {
  for (size_t written = 0; written < content.size();) {
    const ssize_t put = ::write(fd, content.data() + written, content.size() - written);
    if (put < 0) {
      if (errno == EINTR) continue;
      abandon(errno);
    }
    written += static_cast<size_t>(put);
  }
}

// A device, pipe or folder is no file to replace: renaming over /dev/full
// would swap the device node for a plain file. Write into it instead, without
// waiting for a pipe that nobody reads.
void writeInPlace(const std::string& path, const std::string& content) {
  FileDescriptor file(::open(path.c_str(), O_WRONLY | O_TRUNC | O_NONBLOCK | O_CLOEXEC));
  auto abandon = [&](int error) { fail(PlatformError::Operation::Writing, path, error); };
  if (file.get() < 0) abandon(errno);
  writeAll(file.get(), content, abandon);
  if (file.close() != 0) abandon(errno);
}

}  // namespace

bool fileExists(const std::string& path) {
  struct stat info {};
  return !path.empty() && ::stat(path.c_str(), &info) == 0 && S_ISREG(info.st_mode);
}

std::string readFile(const std::string& path) {
  FileDescriptor file(::open(path.c_str(), O_RDONLY | O_CLOEXEC));
  if (file.get() < 0) fail(PlatformError::Operation::Reading, path, errno);
  std::string content;
  char buffer[65536];
  for (;;) {
    const ssize_t got = ::read(file.get(), buffer, sizeof buffer);
    if (got < 0) {
      if (errno == EINTR) continue;
      fail(PlatformError::Operation::Reading, path, errno);
    }
    if (got == 0) break;
    content.append(buffer, static_cast<size_t>(got));
  }
  return content;
}

void writeFileSafely(const std::string& path, const std::string& content) {
  struct stat existing {};
  const bool exists = ::stat(path.c_str(), &existing) == 0;
  if (exists && !S_ISREG(existing.st_mode)) return writeInPlace(path, content);
  const std::filesystem::path target(path);
  std::filesystem::path folder = target.parent_path();
  if (folder.empty()) folder = ".";
  std::string temporary = (folder / ("." + target.filename().string() + ".XXXXXX")).string();
  FileDescriptor file(::mkstemp(temporary.data()));
  if (file.get() < 0) fail(PlatformError::Operation::Writing, path, errno);
  auto abandon = [&](int error) {
    ::unlink(temporary.c_str());
    fail(PlatformError::Operation::Writing, path, error);
  };
  // Keep the permissions an existing file had, else the usual ones.
  const mode_t mode = exists ? (existing.st_mode & 07777) : 0644;
  if (::fchmod(file.get(), mode) != 0) abandon(errno);
  writeAll(file.get(), content, abandon);
  if (::fsync(file.get()) != 0 || file.close() != 0) abandon(errno);
  if (::rename(temporary.c_str(), path.c_str()) != 0) abandon(errno);
}

}  // namespace lotto
