// The winning classes with their fixed amounts, and the win of a full system:
// every one of its rows of six classed by its own hits, summed exactly.
#pragma once

#include <array>
#include <cstdint>

#include "game/win_class.h"

namespace lotto {

// The amount of one row of the class, in DM.
constexpr std::int32_t classAmount(WinClass winClass) {
  constexpr std::int32_t kAmounts[] = {10, 70, 130, 7000, 90000, 1200000, 3500000};
  return kAmounts[static_cast<int>(winClass)];
}

// The best class of a row or a full system from its hits among the six drawn
// numbers, whether it holds the bonus number and whether the Superzahl is the
// player's; `wins` is false below three hits.
struct BestClass {
  bool wins = false;
  WinClass winClass = WinClass::kThree;
};
constexpr BestClass bestClass(int hits, bool bonus, bool superzahl) {
  switch (hits) {
    case 3:
      return {true, bonus ? WinClass::kThreeBonus : WinClass::kThree};
    case 4:
      return {true, WinClass::kFour};
    case 5:
      return {true, bonus ? WinClass::kFiveBonus : WinClass::kFive};
    case 6:
      return {true, superzahl ? WinClass::kSixSuper : WinClass::kSix};
    default:
      return {};
  }
}

// The win of a full system is amount-of-the-best-class x rows + addend.
struct FullSystemRule {
  std::int32_t rows = 0;    // rows of six in the best class
  std::int32_t addend = 0;  // DM of all its other winning rows
};

inline constexpr int kFullSystemMin = 6;
inline constexpr int kFullSystemMax = 13;

namespace detail {

constexpr std::int64_t binomial(int n, int k) {
  if (k < 0 || n < 0 || k > n) return 0;
  std::int64_t result = 1;
  for (int i = 1; i <= k; ++i) result = result * (n - k + i) / i;
  return result;
}

// Rows with h hits that hold (z = 1) or miss (z = 0) the bonus number, out of
// n numbers holding T hits and Z bonus numbers.
constexpr std::int64_t rowsWith(int n, int T, int Z, int h, int z) {
  return binomial(T, h) * binomial(Z, z) * binomial(n - T - Z, 6 - h - z);
}

constexpr FullSystemRule ruleFor(int n, int T, int Z) {
  const BestClass best = bestClass(T, Z == 1, false);
  if (!best.wins) return {};
  const int bestZ = (T == 3 || T == 5) ? Z : -1;  // -1: the bonus number does not split the class
  FullSystemRule rule;
  for (int h = 3; h <= T; ++h)
    for (int z = 0; z <= 1; ++z) {
      const std::int64_t rows = rowsWith(n, T, Z, h, z);
      if (h == T && (bestZ < 0 || z == bestZ)) {
        rule.rows += static_cast<std::int32_t>(rows);
      } else {
        const BestClass own = bestClass(h, z == 1, false);
        rule.addend += static_cast<std::int32_t>(rows * classAmount(own.winClass));
      }
    }
  return rule;
}

constexpr auto buildRules() {
  std::array<std::array<std::array<FullSystemRule, 2>, 7>, kFullSystemMax - kFullSystemMin + 1> rules{};
  for (int n = kFullSystemMin; n <= kFullSystemMax; ++n)
    for (int T = 3; T <= 6; ++T)
      for (int Z = 0; Z <= 1; ++Z) rules[n - kFullSystemMin][T][Z] = ruleFor(n, T, Z);
  return rules;
}

inline constexpr auto kRules = buildRules();

}  // namespace detail

// The rule for n numbers (6..13) with `hits` (0..6) among them and the bonus
// number among them or not; rows 0 below three hits.
constexpr FullSystemRule fullSystemRule(int numbers, int hits, bool bonus) {
  return detail::kRules[numbers - kFullSystemMin][hits][bonus ? 1 : 0];
}

}  // namespace lotto
