// The prizes, all from the classes' rules (game/win_class.h): the class of
// a row or a full system by its hits, the amount of a class, and the win of
// a full system: every one of its rows of six classed by its own hits,
// summed exactly.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>

#include "game/win_class.h"

namespace lotto {

// The amount of one row of the class, in DM.
constexpr std::int32_t classAmount(WinClass winClass) { return classRule(winClass).amount; }

// The best class of a row or a full system from its hits among the six drawn
// numbers, whether it holds the bonus number and whether the Superzahl is the
// player's; `wins` is false below three hits.
struct BestClass {
  bool wins = false;
  WinClass winClass = WinClass::kThree;
};

namespace detail {

inline constexpr int kHitCounts = 7;  // 0 to the six drawn

// Of the classes of the hits, the one that asks for what the row has besides
// them, else the one that asks for nothing.
constexpr BestClass classOf(int hits, bool bonus, bool superzahl) {
  BestClass best;
  for (std::size_t c = 0; c < kWinClassCount; ++c) {
    const ClassRule& rule = kClassRules[c];
    const BestClass own{true, static_cast<WinClass>(c)};
    if (rule.hits != hits) continue;
    if ((rule.besides == Besides::kBonusNumber && bonus) || (rule.besides == Besides::kSuperzahl && superzahl))
      return own;
    if (rule.besides == Besides::kNothing) best = own;
  }
  return best;
}

// By hits, bonus number and Superzahl.
inline constexpr auto kBestClasses = [] {
  std::array<std::array<std::array<BestClass, 2>, 2>, kHitCounts> classes{};
  for (int hits = 0; hits < kHitCounts; ++hits)
    for (int bonus = 0; bonus <= 1; ++bonus)
      for (int superzahl = 0; superzahl <= 1; ++superzahl)
        classes[hits][bonus][superzahl] = classOf(hits, bonus == 1, superzahl == 1);
  return classes;
}();

}  // namespace detail

constexpr BestClass bestClass(int hits, bool bonus, bool superzahl) {
  if (hits < 0 || hits >= detail::kHitCounts) return {};
  return detail::kBestClasses[hits][bonus ? 1 : 0][superzahl ? 1 : 0];
}

// Whether the bonus number, or the Superzahl, decides the class of the hits.
constexpr bool bonusSplits(int hits) {
  return bestClass(hits, false, false).winClass != bestClass(hits, true, false).winClass;
}
constexpr bool superzahlSplits(int hits) {
  return bestClass(hits, false, false).winClass != bestClass(hits, false, true).winClass;
}

inline constexpr int kFewestWinningHits = [] {
  int hits = 0;
  while (!bestClass(hits, false, false).wins) ++hits;
  return hits;
}();
// The hits whose class the Superzahl decides.
inline constexpr int kSuperzahlHits = [] {
  int hits = kFewestWinningHits;
  while (!superzahlSplits(hits)) ++hits;
  return hits;
}();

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

// The Superzahl decides only the class of the one row that holds all six.
constexpr FullSystemRule ruleFor(int n, int T, int Z) {
  const BestClass best = bestClass(T, Z == 1, false);
  if (!best.wins) return {};
  FullSystemRule rule;
  for (int h = kFewestWinningHits; h <= T; ++h)
    for (int z = 0; z <= 1; ++z) {
      const std::int64_t rows = rowsWith(n, T, Z, h, z);
      const BestClass own = bestClass(h, z == 1, false);
      if (own.winClass == best.winClass)
        rule.rows += static_cast<std::int32_t>(rows);
      else
        rule.addend += static_cast<std::int32_t>(rows * classAmount(own.winClass));
    }
  return rule;
}

constexpr auto buildRules() {
  std::array<std::array<std::array<FullSystemRule, 2>, kHitCounts>, kFullSystemMax - kFullSystemMin + 1> rules{};
  for (int n = kFullSystemMin; n <= kFullSystemMax; ++n)
    for (int T = kFewestWinningHits; T < kHitCounts; ++T)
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

// A win and its amount in DM.
struct Prize {
  bool wins = false;
  WinClass winClass = WinClass::kThree;
  std::int32_t amount = 0;
};

// The prizes of a system: a full system of 6 to 13 numbers wins the amount
// of its best class in all its rows of that class, and the amounts of its
// other winning rows; a partial system's row, and a full system outside
// 6..13 numbers, which has no rule, win the amount once.
class Prizes {
 public:
  constexpr Prizes(bool full, int numbers)
      : numbers_(numbers), ruled_(full && numbers >= kFullSystemMin && numbers <= kFullSystemMax) {}

  constexpr Prize of(int hits, bool bonus, bool superzahl) const {
    const BestClass best = bestClass(hits, bonus, superzahl);
    if (!best.wins) return {};
    const FullSystemRule rule = ruled_ ? fullSystemRule(numbers_, hits, bonus) : FullSystemRule{1, 0};
    return {true, best.winClass, classAmount(best.winClass) * rule.rows + rule.addend};
  }

 private:
  int numbers_;
  bool ruled_;
};

}  // namespace lotto
