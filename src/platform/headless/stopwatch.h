// The time since a start, on the monotonic clock.
#pragma once

#include <cstdint>

namespace lotto {

class Stopwatch {
 public:
  Stopwatch();
  double seconds() const;

 private:
  std::int64_t startNs_;
};

}  // namespace lotto
