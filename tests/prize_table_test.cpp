#include "simulation/prize_table.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

namespace lotto {
namespace {

struct PrizeTableRow {
  int numbers;
  // rows and addend for: 3 out, 3 in, 4 out, 4 in, 5 out, 5 in, 6 out, 6 in
  int rules[8][2];
};

// The full-system prize table, summed by hand over every row of six: for
// each number of hits with the bonus number out or in, the rows of the best
// class and the DM of all other winning rows. 6 in for n = 6 cannot occur.
constexpr PrizeTableRow kTable[] = {
    {6, {{1, 0}, {1, 0}, {1, 0}, {1, 0}, {1, 0}, {1, 0}, {1, 0}, {-1, -1}}},
    {7, {{4, 0}, {3, 10}, {3, 40}, {3, 280}, {2, 650}, {1, 7650}, {1, 42000}, {1, 540000}}},
    {8, {{10, 0}, {6, 40}, {6, 160}, {6, 880}, {3, 2050}, {1, 16650}, {1, 85950}, {1, 583950}}},
    {9, {{20, 0}, {10, 100}, {10, 400}, {10, 1840}, {4, 4300}, {1, 27100}, {1, 132050}, {1, 631250}}},
    {10, {{35, 0}, {15, 200}, {15, 800}, {15, 3200}, {5, 7500}, {1, 39100}, {1, 180500}, {1, 682100}}},
    {11, {{56, 0}, {21, 350}, {21, 1400}, {21, 5000}, {6, 11750}, {1, 52750}, {1, 231500}, {1, 736700}}},
    {12, {{84, 0}, {28, 560}, {28, 2240}, {28, 7280}, {7, 17150}, {1, 68150}, {1, 285250}, {1, 795250}}},
    {13, {{120, 0}, {36, 840}, {36, 3360}, {36, 10080}, {8, 23800}, {1, 85400}, {1, 341950}, {1, 857950}}},
};

TEST(FullSystemRule, MatchesThePrizeTable) {
  for (const PrizeTableRow& row : kTable)
    for (int column = 0; column < 8; ++column) {
      if (row.rules[column][0] < 0) continue;
      const int hits = 3 + column / 2;
      const bool bonus = column % 2 == 1;
      SCOPED_TRACE(testing::Message() << row.numbers << " numbers, " << hits << " hits, bonus " << bonus);
      const FullSystemRule rule = fullSystemRule(row.numbers, hits, bonus);
      EXPECT_EQ(rule.rows, row.rules[column][0]);
      EXPECT_EQ(rule.addend, row.rules[column][1]);
    }
}

// The prize of one row of six by its own hits, in DM.
int rowPrize(int hits, bool bonus, bool superzahl) {
  switch (hits) {
    case 3:
      return bonus ? 70 : 10;
    case 4:
      return 130;
    case 5:
      return bonus ? 90000 : 7000;
    case 6:
      return superzahl ? 3500000 : 1200000;
    default:
      return 0;
  }
}

// Every row of six of the numbers 0..n-1, where 0..T-1 are drawn and T is
// the bonus number when `bonus`; the win of the system is the sum of them all.
int bruteForceWin(int n, int hits, bool bonus, bool superzahl) {
  std::vector<bool> chosen(static_cast<std::size_t>(n), false);
  std::fill(chosen.begin(), chosen.begin() + 6, true);
  int total = 0;
  do {
    int rowHits = 0;
    bool rowBonus = false;
    for (int i = 0; i < n; ++i) {
      if (!chosen[static_cast<std::size_t>(i)]) continue;
      rowHits += i < hits;
      rowBonus = rowBonus || (bonus && i == hits);
    }
    total += rowPrize(rowHits, rowBonus, superzahl);
  } while (std::prev_permutation(chosen.begin(), chosen.end()));
  return total;
}

TEST(FullSystemRule, IsTheExactSumOverAllRows) {
  for (int n = kFullSystemMin; n <= kFullSystemMax; ++n)
    for (int hits = 0; hits <= 6; ++hits)
      for (const bool bonus : {false, true}) {
        if (hits + (bonus ? 1 : 0) > n) continue;
        for (const bool superzahl : {false, true}) {
          SCOPED_TRACE(testing::Message()
                       << n << " numbers, " << hits << " hits, bonus " << bonus << ", Sz " << superzahl);
          EXPECT_EQ(Prizes(true, n).of(hits, bonus, superzahl).amount, bruteForceWin(n, hits, bonus, superzahl));
        }
      }
}

// A partial system's row, and a full system of numbers without a rule, win
// the prize of one row.
TEST(Prizes, WithoutARuleARowWinsItsOwnPrize) {
  for (const Prizes prizes : {Prizes(false, 6), Prizes(false, 13), Prizes(true, 5), Prizes(true, 14)})
    for (int hits = 0; hits <= 6; ++hits)
      for (const bool bonus : {false, true})
        for (const bool superzahl : {false, true}) {
          SCOPED_TRACE(testing::Message() << hits << " hits, bonus " << bonus << ", Sz " << superzahl);
          const Prize prize = prizes.of(hits, bonus, superzahl);
          EXPECT_EQ(prize.amount, rowPrize(hits, bonus, superzahl));
          EXPECT_EQ(prize.wins, hits >= 3);
        }
}

}  // namespace
}  // namespace lotto
