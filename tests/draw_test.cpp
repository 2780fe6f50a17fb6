/*
 * Draws lottery numbers at random and from a typed script, and checks what the game keeps of them.
 * Random draws go through P_ZAHLEN_ZIEHEN, which leaves seven numbers and a Superzahl and raises a
 * counter per number; the tests read these back for range, repeats and even spread. Typed draws go
 * through P_ZAHLEN_EINGABE, whose lines and alert answers must be queued before the call.
 */
#include <gtest/gtest.h>

#include <array>
#include <numeric>

#include "scenario.h"

namespace lotto {
namespace {

class Draws : public Scenario {};

TEST_F(Draws, SevenDifferentNumbersInDrawingOrderAndASuperzahlFrom1To10) {
  for (int draw = 1; draw <= 2000; ++draw) {
    // The counters run on through all draws of the test, so only the growth of their sum shows
    // what one draw added.
    const Count before = [&] {
      Count sum = 0;
      for (int z = 1; z <= 49; ++z) sum += lotto.L_GEZ_LOTTO_ZAHLEN(z);
      return sum;
    }();
    lotto.P_ZAHLEN_ZIEHEN();
    // Bit z stands for number z, so 49 numbers fit into 64 bits. The range checks come before the
    // shift and keep it defined.
    std::uint64_t seen = 0;
    Count after = 0;
    for (int z = 1; z <= 49; ++z) after += lotto.L_GEZ_LOTTO_ZAHLEN(z);
    for (int k = 1; k <= 7; ++k) {
      const int number = lotto.L_LOTTO_ZAHL(k);
      ASSERT_GE(number, 1);
      ASSERT_LE(number, 49);
      ASSERT_FALSE((seen >> number) & 1) << "number " << number << " twice in draw " << draw;
      seen |= std::uint64_t{1} << number;
    }
    ASSERT_GE(lotto.L_SUPERZAHL, 1);
    ASSERT_LE(lotto.L_SUPERZAHL, 10);
    ASSERT_EQ(after - before, 7);
  }
}

// Pearson's statistic of observed counts against equal expectations.
template <std::size_t N>
double chiSquare(const std::array<double, N>& counts) {
  const double expected = std::accumulate(counts.begin(), counts.end(), 0.0) / N;
  double sum = 0;
  for (const double count : counts) sum += (count - expected) * (count - expected) / expected;
  return sum;
}

TEST_F(Draws, NumbersPlacesAndSuperzahlAreUniform) {
  std::array<double, 49> first{}, bonus{};
  std::array<double, 10> superzahl{};
  constexpr int kDraws = 200000;
  for (int draw = 0; draw < kDraws; ++draw) {
    lotto.P_ZAHLEN_ZIEHEN();
    ++first[static_cast<std::size_t>(lotto.L_LOTTO_ZAHL(1) - 1)];
    ++bonus[static_cast<std::size_t>(lotto.L_LOTTO_ZAHL(7) - 1)];
    ++superzahl[static_cast<std::size_t>(lotto.L_SUPERZAHL - 1)];
  }
  std::array<double, 49> all{};
  // The seven numbers of one draw exclude each other, so this statistic averages about 42 instead
  // of 48, and the bound is a little looser here.
  for (int z = 1; z <= 49; ++z) all[static_cast<std::size_t>(z - 1)] = static_cast<double>(lotto.L_GEZ_LOTTO_ZAHLEN(z));
  // Bounds far in the tail (p < 1e-5) for 48 and 9 degrees of freedom.
  EXPECT_LT(chiSquare(all), 105.0);
  EXPECT_LT(chiSquare(first), 105.0);
  EXPECT_LT(chiSquare(bonus), 105.0);  // the seventh number too, though drawn last
  EXPECT_LT(chiSquare(superzahl), 38.0);
}

TEST_F(Draws, TypedNumbersAreAskedAgainWhenOutOfRangeOrDoubled) {
  // The first three lines are refused without an alert; 7.9 is accepted and cut to 7.
  for (const char* line : {"0", "50", "abc", "7.9"}) io.type(line);  // 1st: 7
  io.type("17");
  io.type("7");  // doubles the first
  io.answer(1);
  io.type("8");
  for (const char* line : {"9", "10", "11"}) io.type(line);
  io.type("17");  // the bonus number doubles the second
  io.answer(1);
  io.type("40");
  io.type("10");  // Superzahl out of range
  io.type("3");
  lotto.P_ZAHLEN_EINGABE();
  const Alert doubled{1, " |   Achtung !!! Zahl ist doppelt....", 0, "OK"};
  EXPECT_EQ(io.takeAlerts(), (std::vector<Alert>{doubled, doubled}));
  const std::array<int, 7> expected = {7, 17, 8, 9, 10, 11, 40};
  for (int k = 1; k <= 7; ++k) EXPECT_EQ(lotto.L_LOTTO_ZAHL(k), expected[static_cast<std::size_t>(k - 1)]);
  EXPECT_EQ(lotto.L_SUPERZAHL, 3);
  EXPECT_TRUE(io.scriptDone());
  for (int z = 1; z <= 49; ++z) EXPECT_EQ(lotto.L_GEZ_LOTTO_ZAHLEN(z), 0) << "typed draws are not counted";
}

}  // namespace
}  // namespace lotto
