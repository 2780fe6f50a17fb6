// The random source: xoshiro256** (period 2^256 - 1, a few cycles a number)
// with Lemire's unbiased bounded integers.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>

namespace lotto {

class Random {
 public:
  explicit Random(std::uint64_t seed) { reseed(seed); }

  void reseed(std::uint64_t seed) {
    // splitmix64 spreads any seed over the whole state.
    for (auto& word : state_) {
      seed += 0x9E3779B97F4A7C15ULL;
      std::uint64_t z = seed;
      z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ULL;
      z = (z ^ (z >> 27)) * 0x94D049BB133111EBULL;
      word = z ^ (z >> 31);
    }
  }

  std::uint64_t next() {
    const std::uint64_t result = rotl(state_[1] * 5, 7) * 9;
    const std::uint64_t t = state_[1] << 17;
    state_[2] ^= state_[0];
    state_[3] ^= state_[1];
    state_[1] ^= state_[2];
    state_[0] ^= state_[3];
    state_[2] ^= t;
    state_[3] = rotl(state_[3], 45);
    return result;
  }

  // Uniform in 0 .. n - 1 for n >= 1, without bias.
  std::uint32_t below(std::uint32_t n) {
    std::uint64_t product = (next() >> 32) * n;
    auto low = static_cast<std::uint32_t>(product);
    if (low < n) {
      const std::uint32_t threshold = (0u - n) % n;
      while (low < threshold) {
        product = (next() >> 32) * n;
        low = static_cast<std::uint32_t>(product);
      }
    }
    return static_cast<std::uint32_t>(product >> 32);
  }

  // Uniform in 0 .. bounds[i] - 1 for each i, without bias, from one 64-bit
  // number as long as the product of the bounds fits in 64 bits (batched
  // Lemire: the bounds act as the digits of one bounded number).
  template <std::size_t K>
  std::array<std::uint32_t, K> belowEach(const std::array<std::uint32_t, K>& bounds) {
    __extension__ typedef unsigned __int128 Wide;
    std::uint64_t product = 1;
    for (const std::uint32_t bound : bounds) product *= bound;
    std::array<std::uint32_t, K> result{};
    for (;;) {
      std::uint64_t rest = next();
      for (std::size_t i = 0; i < K; ++i) {
        const Wide wide = static_cast<Wide>(rest) * bounds[i];
        result[i] = static_cast<std::uint32_t>(wide >> 64);
        rest = static_cast<std::uint64_t>(wide);
      }
      if (rest >= product || rest >= (0 - product) % product) return result;
    }
  }

 private:
  static std::uint64_t rotl(std::uint64_t x, int k) { return (x << k) | (x >> (64 - k)); }

  std::uint64_t state_[4]{};
};

}  // namespace lotto
