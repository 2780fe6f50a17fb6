// An open file of the system, and the whole reads and writes the file code
// needs on it.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>

namespace lotto {

class FileDescriptor {
 public:
  explicit FileDescriptor(int fd) : fd_(fd) {}
  ~FileDescriptor();
  FileDescriptor(const FileDescriptor&) = delete;
  FileDescriptor& operator=(const FileDescriptor&) = delete;
  int get() const { return fd_; }
  // Closes now, so that a failing close can be reported.
  int close();

 private:
  int fd_;
};

// Writes all bytes at the descriptor's position: 0, or the error number.
int writeAll(int fd, std::string_view bytes);

// Reads from the descriptor's position until `count` bytes or the end:
// 0, or the error number.
int readUpTo(int fd, std::size_t count, std::string& bytes);

// Copies the bytes from the start of `from` to its end over the start of
// `to`: 0, or the error number.
int copyFromStart(int from, int to);

// Whether both descriptors hold the same bytes; false where one cannot be read.
bool sameBytes(int one, int other);

// Writes the folder's names to the disk, so that a file created, renamed or
// removed in it stays so after a crash: 0, or the error number.
int syncFolder(const std::string& folder);

// Opens each of the descriptors 0, 1 and 2 that is closed on /dev/null, for
// reading only: no file or connection opened later takes its number, where a
// warning written to stderr would land in it, and a write to it fails as on
// the closed descriptor.
void holdStandardDescriptors();

}  // namespace lotto
