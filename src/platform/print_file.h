// The file that the print dialog prints a document into. It is opened
// without waiting and checked through the descriptor it opened, so that a
// FIFO, a device or a file that another process holds can neither stop the
// program nor take the place of the file after the check.
#pragma once

#include <string>
#include <string_view>

namespace lotto {

class PrintFile {
 public:
  // Opens the file, creating it where it is missing. Throws PlatformError
  // (Printing) when it cannot, or when the name is not a regular file.
  explicit PrintFile(std::string path);
  ~PrintFile();
  PrintFile(const PrintFile&) = delete;
  PrintFile& operator=(const PrintFile&) = delete;

  const std::string& path() const { return path_; }
  // True when the file held nothing when it was opened, so that replacing it
  // loses nothing.
  bool wasEmpty() const { return wasEmpty_; }
  // Replaces what the file holds by the document, sure that it reached the
  // disk, and closes the file. Throws PlatformError when any step fails.
  void write(std::string_view document);

 private:
  [[noreturn]] void fail(int errorNumber);
  [[noreturn]] void fail(int errorNumber, std::string reason);

  std::string path_;
  int fd_ = -1;
  bool wasEmpty_ = true;
};

}  // namespace lotto
