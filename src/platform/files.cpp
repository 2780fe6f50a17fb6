#include "platform/files.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <csignal>
#include <filesystem>
#include <random>

#include "platform/descriptor.h"
#include "platform/lines.h"
#include "platform/platform_error.h"

namespace lotto {
namespace {

namespace fs = std::filesystem;

// As many links as the kernel follows in one path before it gives up.
constexpr int kMaxLinks = 40;

std::string fileName(const std::string& path) { return fs::path(path).filename().string(); }

[[noreturn]] void fail(PlatformError::Operation operation, const std::string& path, int error) {
  throw PlatformError(operation, fileName(path), error);
}

// The file a save at `path` writes: a symbolic link, also one that names no
// file yet, is followed to the file it names.
fs::path linkTarget(const std::string& path) {
  fs::path target(path);
  for (int links = 0;; ++links) {
    struct stat info {};
    if (::lstat(target.c_str(), &info) != 0 || !S_ISLNK(info.st_mode)) return target;
    if (links == kMaxLinks) fail(PlatformError::Operation::Writing, path, ELOOP);
    std::error_code error;
    const fs::path named = fs::read_symlink(target, error);
    if (error) fail(PlatformError::Operation::Writing, path, error.value());
    target = target.parent_path() / named;  // an absolute link replaces the folder
  }
}

// Creates a new file of a free name ".lotto" and six letters or digits in
// `folder`: short, so that any name the folder takes for the file itself
// leaves room for it. It is created with the mode 0666 like any new file,
// which the umask and the folder's default permissions then narrow. Errors
// name the file as `path` does.
FileDescriptor createTemporary(const fs::path& folder, const std::string& path, std::string& temporary) {
  static constexpr char kLetters[] = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789";
  std::random_device device;
  std::uniform_int_distribution<std::size_t> letter(0, sizeof kLetters - 2);
  for (int attempt = 0; attempt < 100; ++attempt) {
    std::string name = ".lotto";
    for (int i = 0; i < 6; ++i) name += kLetters[letter(device)];
    temporary = (folder / name).string();
    const int fd = ::open(temporary.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666);
    if (fd >= 0) return FileDescriptor(fd);
    if (errno != EEXIST) fail(PlatformError::Operation::Writing, path, errno);
  }
  fail(PlatformError::Operation::Writing, path, EEXIST);
}

// A device, pipe or folder is no file to replace: renaming over /dev/full
// would swap the device node for a plain file. Write into it instead, without
// waiting for a pipe that nobody reads.
void writeInPlace(const fs::path& target, const std::string& path, const std::string& content) {
  FileDescriptor file(::open(target.c_str(), O_WRONLY | O_TRUNC | O_NONBLOCK | O_CLOEXEC));
  if (file.get() < 0) fail(PlatformError::Operation::Writing, path, errno);
  if (const int error = writeAll(file.get(), content); error != 0) fail(PlatformError::Operation::Writing, path, error);
  if (file.close() != 0) fail(PlatformError::Operation::Writing, path, errno);
}

}  // namespace

bool fileExists(const std::string& path) {
  struct stat info {};
  return !path.empty() && ::stat(path.c_str(), &info) == 0 && S_ISREG(info.st_mode);
}

std::optional<std::vector<std::string>> readLines(const std::string& path, std::size_t capacity) {
  // Opened without waiting for a pipe's writer or for a process that holds a
  // lease on the file. What the name stands for is asked of the opened file
  // only: checked before, it may be a pipe by the time it is opened.
  FileDescriptor file(::open(path.c_str(), O_RDONLY | O_NONBLOCK | O_NOCTTY | O_CLOEXEC));
  if (file.get() < 0) {
    if (errno == ENOENT) return std::nullopt;
    fail(PlatformError::Operation::Reading, path, errno);
  }
  struct stat info {};
  if (::fstat(file.get(), &info) != 0) fail(PlatformError::Operation::Reading, path, errno);
  if (S_ISDIR(info.st_mode)) fail(PlatformError::Operation::Reading, path, EISDIR);
  if (!S_ISREG(info.st_mode)) throw notARegularFile(PlatformError::Operation::Reading, fileName(path));
  LineSplitter splitter(capacity);
  char buffer[65536];
  for (bool wanted = capacity > 0; wanted;) {
    const ssize_t got = ::read(file.get(), buffer, sizeof buffer);
    if (got < 0) {
      if (errno == EINTR) continue;
      fail(PlatformError::Operation::Reading, path, errno);
    }
    if (got == 0) break;
    wanted = splitter.take({buffer, static_cast<size_t>(got)});
  }
  return std::move(splitter).finish();
}

void writeFileSafely(const std::string& path, const std::string& content) {
  const fs::path target = linkTarget(path);
  struct stat existing {};
  const bool exists = ::stat(target.c_str(), &existing) == 0;
  if (exists && !S_ISREG(existing.st_mode)) return writeInPlace(target, path, content);
  // Renaming needs only the folder's permission: a file the user may not
  // write is refused as an ordinary open would refuse it.
  if (exists && ::faccessat(AT_FDCWD, target.c_str(), W_OK, AT_EACCESS) != 0)
    fail(PlatformError::Operation::Writing, path, errno);
  fs::path folder = target.parent_path();
  if (folder.empty()) folder = ".";
  std::string temporary;
  FileDescriptor file = createTemporary(folder, path, temporary);
  auto abandon = [&](int error) {
    ::unlink(temporary.c_str());
    fail(PlatformError::Operation::Writing, path, error);
  };
  if (exists && ::fchmod(file.get(), existing.st_mode & 07777) != 0) abandon(errno);
  if (const int error = writeAll(file.get(), content); error != 0) abandon(error);
  if (::fsync(file.get()) != 0 || file.close() != 0) abandon(errno);
  if (::rename(temporary.c_str(), target.c_str()) != 0) abandon(errno);
}

void ignoreFileSizeSignal() {
  struct sigaction ignore {};
  ignore.sa_handler = SIG_IGN;
  ::sigaction(SIGXFSZ, &ignore, nullptr);
}

}  // namespace lotto
