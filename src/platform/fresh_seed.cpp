/*
 * Joins two values of std::random_device into 64 bits, one for each half.
 */
#include "platform/fresh_seed.h"

#include <random>

namespace lotto {

std::uint64_t freshSeed() {
  std::random_device device;
  return (static_cast<std::uint64_t>(device()) << 32) ^ device();
}

}  // namespace lotto
