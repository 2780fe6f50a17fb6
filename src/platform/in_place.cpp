#include "platform/in_place.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>

#include "platform/backup.h"
#include "platform/descriptor.h"
#include "platform/platform_error.h"

namespace lotto {
namespace {

// Writes `bytes` at the start of the file: 0, or the error number.
int writeAtStart(int fd, const std::string& bytes) {
  if (::lseek(fd, 0, SEEK_SET) != 0) return errno;
  return writeAll(fd, bytes);
}

// The file's first `count` bytes, or fewer where it ends: 0, or the error number.
int readAtStart(int fd, std::size_t count, std::string& bytes) {
  if (::lseek(fd, 0, SEEK_SET) != 0) return errno;
  return readUpTo(fd, count, bytes);
}

}  // namespace

void rewriteInPlace(const std::filesystem::path& target, const std::string& shownName, const std::string& content) {
  auto fail = [&](int error) { throw PlatformError(PlatformError::Operation::Writing, shownName, error); };
  // Without waiting for a process that holds a lease on the file.
  FileDescriptor file(::open(target.c_str(), O_RDWR | O_NONBLOCK | O_NOCTTY | O_CLOEXEC));
  if (file.get() < 0) fail(errno);
  struct stat info {};
  if (::fstat(file.get(), &info) != 0) fail(errno);
  if (!S_ISREG(info.st_mode)) throw notARegularFile(PlatformError::Operation::Writing, shownName);
  std::filesystem::path folder = target.parent_path();
  if (folder.empty()) folder = ".";
  Backup backup(folder, file.get(), info, shownName);
  auto putBack = [&](int error) {
    PlatformError failed(PlatformError::Operation::Writing, shownName, error);
    if (backup.putBack(file.get()) != 0) failed.keepOldBytesIn(backup.keep());
    throw failed;
  };
  if (const int error = writeAtStart(file.get(), content); error != 0) putBack(error);
  if (::fsync(file.get()) != 0) putBack(errno);
  std::string written;
  if (const int error = readAtStart(file.get(), content.size(), written); error != 0) putBack(error);
  if (written != content) putBack(EIO);
  if (::ftruncate(file.get(), static_cast<off_t>(content.size())) != 0 || ::fsync(file.get()) != 0) putBack(errno);
  // The new bytes stand, read back and on the disk: a close that fails now
  // can lose none of them, and telling the save as failed would be false.
  file.close();
}

}  // namespace lotto
