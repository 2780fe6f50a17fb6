// A file, printer or thread operation that failed. The action that asked for it is
// abandoned; the program goes on.
#pragma once

#include <exception>
#include <stdexcept>
#include <string>
#include <utility>

namespace lotto {

class PlatformError : public std::runtime_error {
 public:
  enum class Operation { Reading, Writing, Printing, StartingThreads };

  // The reason is the German text of the system error number.
  PlatformError(Operation operation, std::string target, int errorNumber);
  // A failure numbered by another system than errno, such as a print job
  // that the print service refused, or one whose place tells its reason
  // better than the number's text; the reason in German, code page 1252.
  PlatformError(Operation operation, std::string target, int errorNumber, std::string reason);

  Operation operation() const { return operation_; }
  // The file name as the file system holds it (UTF-8), or the printer port.
  const std::string& target() const { return target_; }
  int errorNumber() const { return errorNumber_; }
  const std::string& reason() const { return reason_; }
  // Where a save that could not put a file's old bytes back left them
  // (UTF-8); empty when they are in the file.
  const std::string& oldBytesIn() const { return oldBytesIn_; }
  void keepOldBytesIn(std::string path) { oldBytesIn_ = std::move(path); }

 private:
  Operation operation_;
  std::string target_;
  int errorNumber_;
  std::string reason_;
  std::string oldBytesIn_;
};

// The German text of a system error number.
std::string germanReason(int errorNumber);

// Reasons in the words of the place where a failure happened, where the
// system's text of its number would mislead.
std::string outOfResourcesReason();   // EAGAIN of a thread, or no memory: a limit of the system
std::string stalledPrinterReason();   // ETIMEDOUT: the printer took nothing in time
std::string missingFolderReason();    // ENOENT while creating a file
std::string notARegularFileReason();  // a document onto a device, a FIFO or a socket
// A pipe, device or socket where a file was chosen. No error number of the
// system says so: it is numbered EINVAL with the reason above.
PlatformError notARegularFile(PlatformError::Operation operation, std::string target);

// The message box text, in code page 1252, for an action that failed: a
// PlatformError names its operation, number, target and reason, and where
// the old bytes of a file were left; a lack of memory or a thread the
// system refused, and any other failure, say so in words of their own.
std::string failureMessage(const std::exception& error);

}  // namespace lotto
