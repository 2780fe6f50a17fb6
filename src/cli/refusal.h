// What ends lotto-sim before it plays: the message of a wrong command line
// or of a file that cannot be played, and the exit status to end with.
#pragma once

#include <stdexcept>
#include <string>

namespace lotto {

inline constexpr int kFileFaultStatus = 1;
inline constexpr int kUsageStatus = 2;

class Refusal : public std::runtime_error {
 public:
  // `message` in UTF-8, one line without the program's name.
  Refusal(int status, const std::string& message) : std::runtime_error(message), status_(status) {}
  int status() const { return status_; }

 private:
  int status_;
};

}  // namespace lotto
