// A seed for the draws of a program start, from the system's entropy.
#pragma once

#include <cstdint>

namespace lotto {

std::uint64_t freshSeed();

}  // namespace lotto
