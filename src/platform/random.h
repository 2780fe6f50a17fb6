// The random source: xoshiro256** (period 2^256 - 1, a few cycles a number)
// with Lemire's unbiased bounded integers.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>

namespace lotto {

class Random {
 public:
  using State = std::array<std::uint64_t, 4>;

  explicit Random(std::uint64_t seed) { reseed(seed); }
  static Random fromState(const State& state) { return Random(state); }
  const State& state() const { return state_; }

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
  void jump() { jumpBy({0x180ec6d33cfd0abaULL, 0xd5a61266f0c9392cULL, 0xa9582618e03fc9aaULL, 0x39abdc4529b1661cULL}); }
  // Moves on by 2^192 numbers: past 2^64 streams that jump() starts.
  void longJump() {
    jumpBy({0x76e15d3efefdcbbfULL, 0xc5004e441c522fb3ULL, 0x77710069854ee241ULL, 0x39109bb02acbe635ULL});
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

 private:
  explicit Random(const State& state) : state_(state) {}

  static std::uint64_t rotl(std::uint64_t x, int k) { return (x << k) | (x >> (64 - k)); }

  // The state so many numbers on as the polynomial stands for.
  void jumpBy(const State& polynomial) {
    State jumped{};
    for (const std::uint64_t word : polynomial)
      for (int bit = 0; bit < 64; ++bit) {
        if ((word >> bit) & 1)
          for (std::size_t i = 0; i < 4; ++i) jumped[i] ^= state_[i];
        next();
      }
    state_ = jumped;
  }

  State state_{};
};

}  // namespace lotto
