// The draw of a lane word against the lottery's laws on ten million draws of
// one seeded chunk, and its masks against its ordered draw.
#include "simulation/lane_draw.h"

#include <gtest/gtest.h>

#include <array>
#include <bit>
#include <cstddef>
#include <cstdint>
#include <numeric>
#include <span>
#include <sstream>
#include <string>
#include <vector>

#include "platform/draw_stream.h"
#include "platform/random.h"

namespace lotto {
namespace {

std::string text(const Draw& draw) {
  std::ostringstream out;
  for (std::size_t k = 0; k < 6; ++k) out << +draw.numbers[k] << ' ';
  out << "bonus " << +draw.numbers[6] << " superzahl " << +draw.superzahl;
  return out.str();
}

// Pearson's statistic of counts against their expectations.
double chiSquare(std::span<const double> counts, std::span<const double> expected) {
  double sum = 0;
  for (std::size_t i = 0; i < counts.size(); ++i)
    sum += (counts[i] - expected[i]) * (counts[i] - expected[i]) / expected[i];
  return sum;
}

double chiSquare(std::span<const double> counts) {
  const std::vector<double> equal(counts.size(), std::accumulate(counts.begin(), counts.end(), 0.0) / counts.size());
  return chiSquare(counts, equal);
}

// Chi-square quantiles with a tail of 1e-6, by degrees of freedom.
constexpr double kBound5 = 35.89, kBound9 = 44.81, kBound42 = 100.69, kBound48 = 109.66, kBound719 = 913.86;

constexpr std::uint64_t kNumbers = ((std::uint64_t{1} << 50) - 1) & ~std::uint64_t{1};  // bits 1..49

TEST(LaneDraw, NumbersBonusNumberSuperzahlAndOrderAreUniform) {
  constexpr int kDraws = 10'000'000;
  DrawLanes lanes(Random(20240611));
  std::array<double, 49> six{}, bonus{};
  std::array<std::array<double, 49>, 6> at{};  // by position in the order drawn
  std::array<double, 43> bonusRank{};          // among the numbers not drawn
  std::array<double, 720> order{};             // the permutation of the six
  std::array<double, 6> firstRank{};           // of the first drawn among the six
  std::array<double, 10> superzahl{};
  int faulty = 0;
  std::string firstFaulty;
  for (int d = 0; d < kDraws; ++d) {
    const Draw draw = drawFrom(lanes);
    std::uint64_t seen = 0;
    for (const std::uint8_t number : draw.numbers) seen |= std::uint64_t{1} << (number & 63);
    if (std::popcount(seen) != 7 || (seen & ~kNumbers) != 0 || draw.superzahl < 1 || draw.superzahl > 10) {
      if (faulty++ == 0) firstFaulty = text(draw);
      continue;
    }
    int code = 0;  // Lehmer's code: how many later ones are smaller, a mixed-radix digit each
    for (std::size_t i = 0; i < 6; ++i) {
      const int number = draw.numbers[i];
      ++six[number - 1];
      ++at[i][number - 1];
      int smaller = 0;
      for (std::size_t j = i + 1; j < 6; ++j) smaller += draw.numbers[j] < number;
      code = code * static_cast<int>(6 - i) + smaller;
      if (i == 0) ++firstRank[smaller];
    }
    ++order[code];
    const std::uint64_t sixBits = seen & ~(std::uint64_t{1} << draw.numbers[6]);
    const int b = draw.numbers[6];
    ++bonus[b - 1];
    ++bonusRank[b - 1 - std::popcount(sixBits & ((std::uint64_t{1} << b) - 1))];
    ++superzahl[draw.superzahl - 1];
  }
  ASSERT_EQ(faulty, 0) << "first: " << firstFaulty;

  // Six different numbers of 49 make the statistic of their counts 43/48
  // of a chi-square with 48 degrees of freedom, not one.
  const double sixStatistic = chiSquare(six) * 48.0 / 43.0;
  // The bonus number is uniform over the 43 numbers that each draw left.
  std::array<double, 49> bonusExpected{};
  for (std::size_t i = 0; i < 49; ++i) bonusExpected[i] = (kDraws - six[i]) / 43.0;
  struct Law {
    std::string what;
    double statistic;
    double bound;
  };
  std::vector<Law> laws{
      {"the six", sixStatistic, kBound48},
      // Expected by draw: 343/344 of a chi-square with 48 degrees, near enough.
      {"the bonus number by the numbers left", chiSquare(bonus, bonusExpected), kBound48},
      {"the bonus number's rank among those left", chiSquare(bonusRank), kBound42},
      {"the order of the six", chiSquare(order), kBound719},
      {"the first drawn's rank among the six", chiSquare(firstRank), kBound5},
      {"the Superzahl", chiSquare(superzahl), kBound9},
  };
  for (std::size_t i = 0; i < 6; ++i) laws.push_back({"position " + std::to_string(i + 1), chiSquare(at[i]), kBound48});
  for (const Law& law : laws) EXPECT_LT(law.statistic, law.bound) << law.what;
}

// The baseline counts a draw by its masks and shows its ordered draw: both
// of one word hold the same numbers.
TEST(LaneDraw, TheMasksHoldTheNumbersOfTheOrderedDraw) {
  Random random(31);
  for (int i = 0; i < 200'000; ++i) {
    DrawDigits digits;
    const std::uint64_t word = nextWord(random, digits);
    const Draw draw = drawOf(digits);
    std::uint64_t six = 0;
    for (std::size_t k = 0; k < 6; ++k) six |= std::uint64_t{1} << ((draw.numbers[k] - 1) & 63);
    const DrawMasks masks = masksOf(digits);
    ASSERT_EQ(masks.six, six) << text(draw) << ", word " << word;
    ASSERT_EQ(masks.bonus, std::uint64_t{1} << ((draw.numbers[6] - 1) & 63)) << text(draw) << ", word " << word;
  }
}

}  // namespace
}  // namespace lotto
