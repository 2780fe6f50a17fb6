/*
 * Keeps its start in steady-clock nanoseconds, so that setting the system time does not disturb
 * the seconds counted.
 */
#include "platform/headless/stopwatch.h"

#include <chrono>

namespace lotto {
namespace {

std::int64_t nowNs() {
  return std::chrono::duration_cast<std::chrono::nanoseconds>(std::chrono::steady_clock::now().time_since_epoch())
      .count();
}

}  // namespace

Stopwatch::Stopwatch() : startNs_(nowNs()) {}

double Stopwatch::seconds() const { return static_cast<double>(nowNs() - startNs_) / 1e9; }

}  // namespace lotto
