/*
 * Wraps the system's calls on descriptors, whose reads and writes may move fewer bytes than asked
 * or be interrupted by a signal. The loops here go on from where a call stopped and repeat it
 * after EINTR. Copying and comparing rewind both descriptors first and leave their positions
 * moved.
 */
#include "platform/descriptor.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>

namespace lotto {

FileDescriptor::~FileDescriptor() {
  if (fd_ >= 0) ::close(fd_);
}

// The number is forgotten even when closing fails: Linux has freed it by then, and a second close
// in the destructor could hit another file that has since taken it.
int FileDescriptor::close() {
  const int result = ::close(fd_);
  fd_ = -1;
  return result;
}

int writeAll(int fd, std::string_view bytes) {
  for (std::size_t written = 0; written < bytes.size();) {
    const ssize_t put = ::write(fd, bytes.data() + written, bytes.size() - written);
    if (put < 0) {
      if (errno == EINTR) continue;
      return errno;
    }
    written += static_cast<std::size_t>(put);
  }
  return 0;
}

int readUpTo(int fd, std::size_t count, std::string& bytes) {
  bytes.assign(count, '\0');
  std::size_t got = 0;
  while (got < count) {
    const ssize_t read = ::read(fd, bytes.data() + got, count - got);
    if (read < 0) {
      if (errno == EINTR) continue;
      return errno;
    }
    if (read == 0) break;
    got += static_cast<std::size_t>(read);
  }
  // Fewer bytes than `count` with a result of 0 mean that the end was reached.
  bytes.resize(got);
  return 0;
}

// `to` is not shortened: 10 bytes copied over a file of 15 leave its last 5 as they were.
int copyFromStart(int from, int to) {
  if (::lseek(from, 0, SEEK_SET) != 0 || ::lseek(to, 0, SEEK_SET) != 0) return errno;
  char buffer[65536];
  for (;;) {
    const ssize_t got = ::read(from, buffer, sizeof buffer);
    if (got < 0) {
      if (errno == EINTR) continue;
      return errno;
    }
    if (got == 0) return 0;
    if (const int error = writeAll(to, {buffer, static_cast<std::size_t>(got)}); error != 0) return error;
  }
}

bool sameBytes(int one, int other) {
  struct stat first {};
  struct stat second {};
  if (::fstat(one, &first) != 0 || ::fstat(other, &second) != 0 || first.st_size != second.st_size) return false;
  if (::lseek(one, 0, SEEK_SET) != 0 || ::lseek(other, 0, SEEK_SET) != 0) return false;
  constexpr std::size_t kPiece = 65536;
  for (;;) {
    std::string a;
    std::string b;
    if (readUpTo(one, kPiece, a) != 0 || readUpTo(other, kPiece, b) != 0 || a != b) return false;
    // A short piece is the last. Files of exactly 65536 bytes take a second round, which reads two
    // empty pieces and ends here.
    if (a.size() < kPiece) return true;
  }
}

int syncFolder(const std::string& folder) {
  FileDescriptor entries(::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC));
  if (entries.get() < 0 || ::fsync(entries.get()) != 0) return errno;
  return 0;
}

void holdStandardDescriptors() {
  // Opened in order, each takes the lowest free number: its own.
  for (int fd = 0; fd <= 2; ++fd)
    if (::fcntl(fd, F_GETFD) < 0 && errno == EBADF) ::open("/dev/null", O_RDONLY);
}

}  // namespace lotto
