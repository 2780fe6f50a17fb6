#include "platform/print_file.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <utility>

#include "platform/platform_error.h"

namespace lotto {

PrintFile::PrintFile(std::string path) : path_(std::move(path)) {
  fd_ = ::open(path_.c_str(), O_WRONLY | O_CREAT | O_NONBLOCK | O_NOCTTY | O_CLOEXEC, 0666);
  if (fd_ < 0) {
    const int error = errno;
    // Without waiting, a FIFO that no one reads refuses as a socket does.
    if (error == ENXIO) fail(EINVAL, notARegularFileReason());
    // A missing file is created: a missing name means a missing folder.
    if (error == ENOENT) fail(ENOENT, missingFolderReason());
    fail(error);
  }
  struct stat status {};
  if (::fstat(fd_, &status) != 0) fail(errno);
  if (!S_ISREG(status.st_mode)) fail(EINVAL, notARegularFileReason());
  wasEmpty_ = status.st_size == 0;
}

void PrintFile::write(std::string_view document) {
  if (::ftruncate(fd_, 0) != 0) fail(errno);
  while (!document.empty()) {
    const ssize_t written = ::write(fd_, document.data(), document.size());
    if (written < 0 && errno == EINTR) continue;
    if (written <= 0) fail(written < 0 ? errno : EIO);
    document.remove_prefix(static_cast<std::size_t>(written));
  }
  // A disk that fills or goes away may tell only now.
  if (::fsync(fd_) != 0) fail(errno);
  if (::close(std::exchange(fd_, -1)) != 0) fail(errno);
}

PrintFile::~PrintFile() {
  if (fd_ >= 0) ::close(fd_);
}

void PrintFile::fail(int errorNumber) { fail(errorNumber, germanReason(errorNumber)); }

void PrintFile::fail(int errorNumber, std::string reason) {
  if (fd_ >= 0) ::close(fd_);
  fd_ = -1;
  throw PlatformError(PlatformError::Operation::Printing, path_, errorNumber, std::move(reason));
}

}  // namespace lotto
