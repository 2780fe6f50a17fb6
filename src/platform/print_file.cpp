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
    fail(error, germanReason(error));
  }
  struct stat status {};
  if (::fstat(fd_, &status) != 0) {
    const int error = errno;
    fail(error, germanReason(error));
  }
  if (!S_ISREG(status.st_mode)) fail(EINVAL, notARegularFileReason());
}

PrintFile::~PrintFile() {
  if (fd_ >= 0) ::close(fd_);
}

void PrintFile::fail(int errorNumber, std::string reason) {
  if (fd_ >= 0) ::close(fd_);
  fd_ = -1;
  throw PlatformError(PlatformError::Operation::Printing, path_, errorNumber, std::move(reason));
}

}  // namespace lotto
