// The odds of a draw for a system against a count of every way a draw can
// fall on the tip numbers, each row of six classed and paid by itself as
// the rules say.
#include "simulation/system_odds.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <bit>
#include <cstdint>
#include <vector>

namespace lotto {
namespace {

constexpr double kAmounts[kWinClassCount] = {10, 70, 130, 7000, 90000, 1200000, 3500000};

double choose(int n, int k) {
  if (k < 0 || k > n) return 0;
  double result = 1;
  for (int i = 1; i <= k; ++i) result = result * (n - k + i) / i;
  return result;
}

// A row's class, as an index into kAmounts, or -1.
int classOf(int hits, bool bonus, bool superzahl) {
  switch (hits) {
    case 3:
      return bonus ? 1 : 0;
    case 4:
      return 2;
    case 5:
      return bonus ? 4 : 3;
    case 6:
      return superzahl ? 6 : 5;
    default:
      return -1;
  }
}

// Every row of six of n numbers.
std::vector<RowPositions> allRows(int n) {
  std::vector<RowPositions> rows;
  for (std::uint32_t set = 0; set < (1u << n); ++set) {
    if (std::popcount(set) != 6) continue;
    RowPositions& row = rows.emplace_back();
    int place = 0;
    for (int position = 1; position <= n; ++position)
      if ((set >> (position - 1)) & 1) row[static_cast<std::size_t>(place++)] = position;
  }
  return rows;
}

// Goes through the draws by which of the n tip numbers they hit, which one
// of the others is the bonus number and whether the Superzahl is the
// player's. `full`: a full system, whose counted class is the best of its
// rows' and which, the tip numbers being alike, needs only the first t of
// them hit for t hits.
DrawOdds counted(int n, const std::vector<RowPositions>& rows, bool full) {
  double mean = 0, square = 0;
  std::array<double, kWinClassCount> classMean{}, classSquare{};
  for (std::uint32_t drawn = 0; drawn < (1u << n); ++drawn) {
    const int hits = std::popcount(drawn);
    if (hits > 6 || (full && drawn != (1u << hits) - 1)) continue;
    const double patterns = full ? choose(n, hits) : 1;
    const double chance = patterns * choose(49 - n, 6 - hits) / choose(49, 6);
    for (int bonus = 0; bonus <= n; ++bonus) {  // n: none of the tip numbers
      if (bonus < n && ((drawn >> bonus) & 1)) continue;
      const double bonusChance = bonus < n ? 1.0 / 43 : (43.0 - (n - hits)) / 43;
      for (const bool superzahl : {false, true}) {
        const double weight = chance * bonusChance * (superzahl ? 0.1 : 0.9);
        double win = 0;
        std::array<double, kWinClassCount> wins{};
        for (const RowPositions& row : rows) {
          int rowHits = 0;
          bool rowBonus = false;
          for (const int position : row) {
            if (position < 1 || position > n) continue;
            rowHits += (drawn >> (position - 1)) & 1;
            rowBonus = rowBonus || position - 1 == bonus;
          }
          const int c = classOf(rowHits, rowBonus, superzahl);
          if (c < 0) continue;
          win += kAmounts[c];
          wins[static_cast<std::size_t>(c)] += 1;
        }
        if (full) {
          const auto best = std::find_if(wins.rbegin(), wins.rend(), [](double w) { return w > 0; });
          for (double& w : wins) w = 0;
          if (best != wins.rend()) *best = 1;
        }
        mean += weight * win;
        square += weight * win * win;
        for (std::size_t c = 0; c < kWinClassCount; ++c) {
          classMean[c] += weight * wins[c];
          classSquare[c] += weight * wins[c] * wins[c];
        }
      }
    }
  }
  DrawOdds odds{mean, square - mean * mean, classMean, {}};
  for (std::size_t c = 0; c < kWinClassCount; ++c) odds.classVariance[c] = classSquare[c] - classMean[c] * classMean[c];
  return odds;
}

void expectOdds(const DrawOdds& odds, const DrawOdds& expected) {
  EXPECT_NEAR(odds.meanWin, expected.meanWin, expected.meanWin * 1e-12);
  EXPECT_NEAR(odds.winVariance, expected.winVariance, expected.winVariance * 1e-10);
  for (std::size_t c = 0; c < kWinClassCount; ++c) {
    EXPECT_NEAR(odds.classMean[c], expected.classMean[c], expected.classMean[c] * 1e-12) << c;
    EXPECT_NEAR(odds.classVariance[c], expected.classVariance[c], expected.classVariance[c] * 1e-10) << c;
  }
}

// Six numbers as the lottery's odds have them: 1499375 / 2330636 DM a
// draw, with the variance 3009175571517351125 / 16295592493488 DM².
TEST(SystemOdds, SixNumbersWinTheLotterysOdds) {
  const DrawOdds odds = fullSystemOdds(6);
  EXPECT_NEAR(odds.meanWin, 0.6433329786375908, 1e-15);
  EXPECT_NEAR(odds.winVariance, 184661.93068585076, 1e-9);
  const double chances[] = {0.016418980341274512, 0.0012314235255955885, 0.000968619724401408,  1.8020832081886662e-05,
                            4.29067430521111e-07, 6.436011457816664e-08, 7.1511238420185165e-09};
  for (std::size_t c = 0; c < kWinClassCount; ++c) EXPECT_NEAR(odds.classMean[c], chances[c], chances[c] * 1e-13) << c;
}

class FullSystem : public testing::TestWithParam<int> {};

TEST_P(FullSystem, WinsWhatAllItsRowsWinTogether) {
  const int n = GetParam();
  expectOdds(fullSystemOdds(n), counted(n, allRows(n), true));
}

// All the rows of a full system, booked one by one, win the same.
TEST_P(FullSystem, AsAPartialSystemOfAllItsRowsWinsTheSame) {
  const int n = GetParam();
  const DrawOdds full = fullSystemOdds(n);
  const DrawOdds partial = partialSystemOdds(allRows(n), n);
  EXPECT_NEAR(partial.meanWin, full.meanWin, full.meanWin * 1e-12);
  EXPECT_NEAR(partial.winVariance, full.winVariance, full.winVariance * 1e-10);
}

INSTANTIATE_TEST_SUITE_P(Numbers, FullSystem, testing::Values(6, 7, 10, 13));

TEST(SystemOdds, NoneForAFullSystemOfAnotherSize) {
  for (const int n : {0, 5, 14}) EXPECT_EQ(fullSystemOdds(n).meanWin, 0) << n;
}

// Partial systems whose rows share tip numbers, so that they win together:
// one over eight numbers with a row twice, a row that names a position
// twice and one that names a position beyond the numbers, and one of
// twenty rows over ten.
TEST(SystemOdds, APartialSystemWinsWhatItsRowsWinTogether) {
  const std::vector<RowPositions> eight = {{1, 2, 3, 4, 5, 6}, {3, 4, 5, 6, 7, 8}, {1, 2, 3, 7, 8, 4},
                                           {1, 1, 2, 3, 4, 5}, {1, 2, 3, 4, 5, 9}, {1, 2, 3, 4, 5, 6}};
  expectOdds(partialSystemOdds(eight, 8), counted(8, eight, false));
  std::vector<RowPositions> twenty;
  for (int r = 1; r <= 20; ++r) {
    RowPositions& row = twenty.emplace_back();
    for (int j = 1; j <= 6; ++j) row[static_cast<std::size_t>(j - 1)] = (r + 3 * j) % 10 + 1;
  }
  expectOdds(partialSystemOdds(twenty, 10), counted(10, twenty, false));
  EXPECT_EQ(partialSystemOdds({}, 10).meanWin, 0);
}

}  // namespace
}  // namespace lotto
