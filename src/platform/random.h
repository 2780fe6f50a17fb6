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

  // Moves on by 2^128 numbers: the start of a stream that no run of this
  // one reaches.
  void jump() {
    constexpr std::uint64_t kJump[] = {0x180ec6d33cfd0abaULL, 0xd5a61266f0c9392cULL, 0xa9582618e03fc9aaULL,
                                       0x39abdc4529b1661cULL};
    std::uint64_t jumped[4] = {};
    for (const std::uint64_t word : kJump)
      for (int bit = 0; bit < 64; ++bit) {
        if ((word >> bit) & 1)
          for (int i = 0; i < 4; ++i) jumped[i] ^= state_[i];
        next();
      }
    for (int i = 0; i < 4; ++i) state_[i] = jumped[i];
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

  // Uniform numbers below each of the bounds, without bias, from one 64-bit
  // number while the product of the bounds fits in 64 bits (batched Lemire:
  // the bounds are the digits of one bounded number).
  template <std::uint32_t... Bounds>
  std::array<std::uint32_t, sizeof...(Bounds)> belowEach() {
    constexpr std::uint64_t kProduct = (std::uint64_t{1} * ... * Bounds);
    static_assert(((Bounds >= 1) && ...), "every bound must be at least 1");
    for (;;) {
      std::uint64_t rest = next();
      const std::array<std::uint32_t, sizeof...(Bounds)> result{nextDigit(rest, Bounds)...};
      if (rest >= kProduct) [[likely]]
        return result;
      if (rest >= (0 - kProduct) % kProduct) return result;
    }
  }

 private:
  // The next digit below `bound`; `rest` keeps the unused part.
  static std::uint32_t nextDigit(std::uint64_t& rest, std::uint32_t bound) {
    __extension__ typedef unsigned __int128 Wide;
    const Wide wide = static_cast<Wide>(rest) * bound;
    rest = static_cast<std::uint64_t>(wide);
    return static_cast<std::uint32_t>(wide >> 64);
  }

  static std::uint64_t rotl(std::uint64_t x, int k) { return (x << k) | (x >> (64 - k)); }

  std::uint64_t state_[4]{};
};

}  // namespace lotto
