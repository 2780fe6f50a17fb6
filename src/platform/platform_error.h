// A file or printer operation that failed. The action that asked for it is
// abandoned; the program goes on.
#pragma once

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
  const std::string& target() const { return target_; }  // file name or printer port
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

// The message box text for a failed operation, in code page 1252.
std::string failureMessage(const PlatformError& error);

}  // namespace lotto
