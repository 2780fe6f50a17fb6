// A file or printer operation that failed. The action that asked for it is
// abandoned; the program goes on.
#pragma once

#include <stdexcept>
#include <string>

namespace lotto {

class PlatformError : public std::runtime_error {
 public:
  enum class Operation { Reading, Writing, Printing };

  PlatformError(Operation operation, std::string target, int errorNumber);

  Operation operation() const { return operation_; }
  const std::string& target() const { return target_; }  // file name or printer port
  int errorNumber() const { return errorNumber_; }

 private:
  Operation operation_;
  std::string target_;
  int errorNumber_;
};

// The German text of a system error number.
std::string germanReason(int errorNumber);

// The message box text for a failed operation, in code page 1252.
std::string failureMessage(const PlatformError& error);

}  // namespace lotto
