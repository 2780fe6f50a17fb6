// One draw from one random word, as the vector lanes draw it: the word is
// split into two 32-bit halves, each a batch of bounded digits (Lemire's
// method on the product of the bounds, so no digit is biased); the bonus
// number comes first, uniform over 49, then Floyd's sample picks the six
// out of the other 48 without a retry, and Floyd's order makes their order
// uniform as well. The Superzahl is the last digit.
#pragma once

#include <array>
#include <bit>
#include <cstddef>
#include <cstdint>

#include "platform/draw_stream.h"

namespace lotto {

// One draw: six numbers in the order drawn, the bonus number and the
// Superzahl 1..10.
struct Draw {
  std::array<std::uint8_t, 7> numbers{};
  std::uint8_t superzahl = 0;
};

// The digits of a word: half A gives the bonus number's index and three
// picks, half B three picks and the Superzahl.
inline constexpr std::uint32_t kBonusBound = 49;
inline constexpr std::array<std::uint32_t, 6> kPickBounds{43, 44, 45, 46, 47, 48};
inline constexpr std::uint32_t kSuperzahlBound = 10;
inline constexpr std::uint64_t kProductA = std::uint64_t{kBonusBound} * 43 * 44 * 45;
inline constexpr std::uint64_t kProductB = std::uint64_t{46} * 47 * 48 * kSuperzahlBound;
// A half whose rest lies below this is drawn again.
inline constexpr std::uint64_t kRejectA = (std::uint64_t{1} << 32) % kProductA;
inline constexpr std::uint64_t kRejectB = (std::uint64_t{1} << 32) % kProductB;

struct DrawDigits {
  std::uint32_t bonus = 0;               // 0..48
  std::array<std::uint32_t, 6> picks{};  // pick k below kPickBounds[k]
  std::uint32_t superzahl = 0;           // 0..9
};

// The next digit below `bound` of a 32-bit rest.
inline std::uint32_t takeDigit(std::uint64_t& rest, std::uint32_t bound) {
  rest *= bound;
  const auto digit = static_cast<std::uint32_t>(rest >> 32);
  rest &= 0xFFFFFFFFu;
  return digit;
}

// The digits of a word; false if the word is to be drawn again.
inline bool digitsOf(std::uint64_t word, DrawDigits& digits) {
  std::uint64_t a = word >> 32, b = word & 0xFFFFFFFFu;
  digits.bonus = takeDigit(a, kBonusBound);
  for (std::size_t k = 0; k < 3; ++k) digits.picks[k] = takeDigit(a, kPickBounds[k]);
  for (std::size_t k = 3; k < 6; ++k) digits.picks[k] = takeDigit(b, kPickBounds[k]);
  digits.superzahl = takeDigit(b, kSuperzahlBound);
  return a >= kRejectA && b >= kRejectB;
}

// The next accepted word of a lane.
inline std::uint64_t nextWord(Random& lane, DrawDigits& digits) {
  std::uint64_t word = lane.next();
  while (!digitsOf(word, digits)) word = lane.next();
  return word;
}

// The six numbers as bits 0..48 (number - 1) and the bonus number's bit.
struct DrawMasks {
  std::uint64_t six = 0;
  std::uint64_t bonus = 0;
};

inline DrawMasks masksOf(const DrawDigits& digits) {
  // Floyd: pick k is below 43 + k; a pick already taken takes 42 + k instead.
  std::uint64_t taken = std::uint64_t{1} << digits.picks[0];
  for (std::uint32_t k = 1; k < 6; ++k) {
    const std::uint64_t bit = std::uint64_t{1} << digits.picks[k];
    taken |= bit | ((taken & bit) << (42 + k - digits.picks[k]));
  }
  // Values from the bonus number's index up move one on, past it.
  const std::uint64_t bonus = std::uint64_t{1} << digits.bonus;
  return {taken + (taken & ~(bonus - 1)), bonus};
}

// The draw of the digits, its six numbers in the order drawn: Floyd's
// order puts a new pick first, and 42 + k right after the pick it stands for.
inline Draw drawOf(const DrawDigits& digits) {
  std::array<std::uint32_t, 6> order{digits.picks[0]};
  std::uint64_t taken = std::uint64_t{1} << digits.picks[0];
  for (std::uint32_t k = 1; k < 6; ++k) {
    const std::uint32_t pick = digits.picks[k];
    std::size_t at = 0;
    std::uint32_t value = pick;
    if ((taken >> pick) & 1) {
      while (order[at] != pick) ++at;
      ++at;
      value = 42 + k;
    }
    for (std::size_t i = k; i > at; --i) order[i] = order[i - 1];
    order[at] = value;
    taken |= std::uint64_t{1} << value;
  }
  Draw draw;
  for (std::size_t k = 0; k < 6; ++k)
    draw.numbers[k] = static_cast<std::uint8_t>(order[k] + (order[k] >= digits.bonus ? 2 : 1));
  draw.numbers[6] = static_cast<std::uint8_t>(digits.bonus + 1);
  draw.superzahl = static_cast<std::uint8_t>(digits.superzahl + 1);
  return draw;
}

// The next accepted word of the lanes, and its digits.
[[gnu::always_inline]] inline std::uint64_t nextWord(DrawLanes& lanes, DrawDigits& digits) {
  Random lane = lanes.get(lanes.next);
  const std::uint64_t word = nextWord(lane, digits);
  lanes.set(lanes.next, lane);
  static_assert(std::has_single_bit(static_cast<unsigned>(kDrawLanes)), "the lanes wrap by a mask");
  lanes.next = (lanes.next + 1) & (kDrawLanes - 1);
  return word;
}

// The next draw of the lanes.
inline Draw drawFrom(DrawLanes& lanes) {
  DrawDigits digits;
  nextWord(lanes, digits);
  return drawOf(digits);
}

// The draw of a word that the lanes accepted.
inline Draw drawOfWord(std::uint64_t word) {
  DrawDigits digits;
  digitsOf(word, digits);
  return drawOf(digits);
}

}  // namespace lotto
