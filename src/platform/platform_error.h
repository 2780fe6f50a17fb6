// A file or printer operation that failed. The action that asked for it is
// abandoned; the program goes on.
#pragma once

#include <exception>
#include <stdexcept>
#include <string>

namespace lotto {

class PlatformError : public std::runtime_error {
 public:
  enum class Operation { Reading, Writing, Printing };

  // The reason is the German text of the system error number.
  PlatformError(Operation operation, std::string target, int errorNumber);
  // A failure numbered by another system than errno, such as a print job
  // that the print service refused; the reason in German, code page 1252.
  PlatformError(Operation operation, std::string target, int errorNumber, std::string reason);

  Operation operation() const { return operation_; }
  // The file name as the file system holds it (UTF-8), or the printer port.
  const std::string& target() const { return target_; }
  int errorNumber() const { return errorNumber_; }
  const std::string& reason() const { return reason_; }

 private:
  Operation operation_;
  std::string target_;
  int errorNumber_;
  std::string reason_;
};

// The German text of a system error number.
std::string germanReason(int errorNumber);

// A pipe, device or socket where a file was chosen. No error number of the
// system says so: it is numbered EINVAL and told in words of its own.
PlatformError notARegularFile(PlatformError::Operation operation, std::string target);

// The message box text, in code page 1252, for an action that failed: a
// PlatformError names its operation, number, target and reason; a lack of
// memory and any other failure say so in words of their own.
std::string failureMessage(const std::exception& error);

}  // namespace lotto
