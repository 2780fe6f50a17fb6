// The draw of a lane word against the lottery's laws on ten million draws of
// one seeded chunk, its masks against its ordered draw, and the kernels of
// every CPU level against the same draws made one by one.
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

#include "game/lotto.h"
#include "platform/cpu_level.h"
#include "platform/draw_stream.h"
#include "platform/random.h"
#include "platform/scripted/scripted_primitives.h"
#include "simulation/draw_kernel.h"
#include "simulation/hit_masks.h"
#include "simulation/partial_table.h"
#include "state/game_setup.h"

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

// What some groups of draws give, as the kernel counts them.
struct Played {
  std::array<std::uint64_t, 49> frequencies{};
  std::array<std::array<std::uint64_t, kCommonKeys>, kMaxPlayers> keys{};
  std::array<std::uint64_t, kMaxPlayers> threes{}, threesBonus{}, fours{}, fives{}, fivesBonus{};
  std::vector<std::string> rare;               // group, lane and draw
  std::array<std::string, kDrawLanes> last{};  // the draws of the last group
  DrawLanes end;
};

std::string rareText(std::int64_t group, int lane, const Draw& draw) {
  return "group " + std::to_string(group) + " lane " + std::to_string(lane) + ": " + text(draw);
}

// The draws one by one, each counted as the kernel counts it.
Played oneByOne(const KernelSystem& system, DrawLanes lanes, std::int64_t groups) {
  Played played;
  for (std::int64_t g = 0; g < groups; ++g)
    for (int lane = 0; lane < kDrawLanes; ++lane) {
      const Draw draw = drawFrom(lanes);
      std::uint64_t six = 0;
      for (std::size_t k = 0; k < 6; ++k) six |= std::uint64_t{1} << (draw.numbers[k] - 1);
      for (const std::uint8_t number : draw.numbers) ++played.frequencies[number - 1];
      const int bonus = draw.numbers[6] - 1;
      bool rare = false;
      std::array<int, kMaxPlayers> keys{};
      for (int p = 0; p < system.players; ++p) {
        const auto i = static_cast<std::size_t>(p);
        auto counts = [&](WinClass winClass) {
          return ((system.countedBig[p] >> static_cast<int>(winClass)) & 1) != 0;
        };
        if (system.partial) {
          const std::uint64_t at = drawnPattern(six, system.tips[p]) * static_cast<std::uint64_t>(system.stride[p]) +
                                   system.bonusPosition[p][bonus];
          const std::uint64_t entry = system.entries[p][at], big = system.bigEntries[p][at];
          played.threes[i] += (entry >> kThreesShift) & kTableFieldMask;
          played.threesBonus[i] += (entry >> kThreesBonusShift) & kTableFieldMask;
          played.fours[i] += (entry >> kFoursShift) & kTableFieldMask;
          const std::uint64_t withBonus = (big >> kFivesBonusShift) & kTableFieldMask;
          const std::uint64_t plain = ((big >> kFivesShift) & kTableFieldMask) - withBonus;
          EXPECT_EQ((entry & kRareBit) != 0, big != 0);
          rare |= ((big >> kSixesShift) & kTableFieldMask) != 0;
          if (counts(WinClass::kFive))
            played.fives[i] += plain;
          else
            rare |= plain != 0;
          if (counts(WinClass::kFiveBonus))
            played.fivesBonus[i] += withBonus;
          else
            rare |= withBonus != 0;
        } else {
          const int hits = std::popcount(six & system.tips[p]);
          const bool withBonus = ((system.tips[p] >> bonus) & 1) != 0;
          keys[i] = 2 * hits + static_cast<int>(withBonus);
          rare |= hits == 6 || (hits == 5 && !counts(withBonus ? WinClass::kFiveBonus : WinClass::kFive));
        }
      }
      // A big win goes back as its word: a full system counts none of its
      // keys, a partial one its table entries and its counted fives all the
      // same.
      if (rare) played.rare.push_back(rareText(g, lane, draw));
      for (int p = 0; p < system.players && !system.partial && !rare; ++p) {
        const int key = keys[static_cast<std::size_t>(p)] - kFirstCommonKey;
        if (key >= 0 && key < kCommonKeys) ++played.keys[static_cast<std::size_t>(p)][static_cast<std::size_t>(key)];
      }
      if (g == groups - 1) played.last[static_cast<std::size_t>(lane)] = text(draw);
    }
  played.end = lanes;
  return played;
}

std::string levelName(const testing::TestParamInfo<CpuLevel>& info) {
  switch (info.param) {
    case CpuLevel::kBaseline:
      return "baseline";
    case CpuLevel::kAvx2:
      return "avx2";
    case CpuLevel::kAvx512:
      break;
  }
  return "avx512";
}

class LaneDrawKernel : public testing::TestWithParam<CpuLevel> {
 protected:
  void SetUp() override {
    kernel_ = drawKernel(GetParam());
    ASSERT_NE(kernel_, nullptr);
    if (!cpuRuns(GetParam())) GTEST_SKIP() << "this CPU lacks the level";
  }

  // The groups in the kernel, called again as long as it stops early for
  // its rare slots, as a batch calls it.
  Played play(const KernelSystem& system, DrawLanes lanes, std::int64_t groups) {
    Played played;
    KernelTally tally;
    calls_ = 0;
    for (std::int64_t done = 0; done < groups; ++calls_) {
      const std::int64_t n = kernel_(system, lanes.words[0].data(), done, groups - done, tally);
      for (int r = 0; r < tally.rareCount; ++r)
        played.rare.push_back(rareText(tally.rare[r].group, tally.rare[r].lane, drawOfWord(tally.rare[r].word)));
      tally.rareCount = 0;
      if (n <= 0) {
        ADD_FAILURE() << "no group played after " << done;
        break;
      }
      done += n;
    }
    for (std::size_t i = 0; i < 49; ++i) played.frequencies[i] = tally.frequencies[i];
    for (std::size_t p = 0; p < kMaxPlayers; ++p) {
      for (std::size_t k = 0; k < kCommonKeys; ++k) played.keys[p][k] = tally.keys[p][k];
      played.threes[p] = tally.threes[p];
      played.threesBonus[p] = tally.threesBonus[p];
      played.fours[p] = tally.fours[p];
      played.fives[p] = tally.fives[p];
      played.fivesBonus[p] = tally.fivesBonus[p];
    }
    for (std::size_t lane = 0; lane < kDrawLanes; ++lane) played.last[lane] = text(drawOfWord(tally.lastWords[lane]));
    played.end = lanes;
    return played;
  }

  // `quiet`: so few big wins that the kernel plays all groups at once.
  void expectSame(const KernelSystem& system, std::uint64_t seed, std::int64_t groups, bool quiet) {
    const DrawLanes lanes{Random(seed)};
    const Played kernel = play(system, lanes, groups), one = oneByOne(system, lanes, groups);
    if (quiet)
      EXPECT_EQ(calls_, 1) << "the rare slots ran out";
    else
      EXPECT_GT(calls_, 1) << "the rare slots never ran out";
    EXPECT_EQ(kernel.frequencies, one.frequencies);
    EXPECT_EQ(kernel.keys, one.keys);
    EXPECT_EQ(kernel.threes, one.threes);
    EXPECT_EQ(kernel.threesBonus, one.threesBonus);
    EXPECT_EQ(kernel.fours, one.fours);
    EXPECT_EQ(kernel.fives, one.fives);
    EXPECT_EQ(kernel.fivesBonus, one.fivesBonus);
    EXPECT_EQ(kernel.rare, one.rare);
    EXPECT_EQ(kernel.last, one.last);
    EXPECT_EQ(kernel.end.words, one.end.words);
  }

  DrawKernel kernel_ = nullptr;
  int calls_ = 0;
};

std::uint64_t bits(const std::vector<int>& numbers) {
  std::uint64_t bits = 0;
  for (const int number : numbers) bits |= std::uint64_t{1} << (number - 1);
  return bits;
}

// Overlapping numbers, the last player's from 1 to 49.
const std::vector<int> kFullTips[kMaxPlayers] = {{1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13},
                                                 {7, 8, 9, 10, 11, 12, 13, 14, 15, 16, 17, 18, 19},
                                                 {37, 38, 39, 40, 41, 42, 43, 44, 45, 46, 47, 48, 49},
                                                 {1, 5, 9, 13, 17, 21, 25, 29, 33, 37, 41, 45, 49}};

struct KernelCase {
  int players;
  std::size_t tips;  // the first so many of each player's numbers
  std::int64_t groups;
  bool quiet;
  // The first so many players count their keys of five hits, the next one
  // only that with bonus number; 0: none counts any.
  int countedFives = 0;
};

void countFives(KernelSystem& system, const KernelCase& c) {
  constexpr auto kFive = 1u << static_cast<int>(WinClass::kFive), kBonus = 1u << static_cast<int>(WinClass::kFiveBonus);
  for (int p = 0; c.countedFives > 0 && p < c.players && p <= c.countedFives; ++p)
    system.countedBig[p] = static_cast<std::uint8_t>(p < c.countedFives ? kFive | kBonus : kBonus);
}

// Thirteen numbers a player win big so often that the kernel stops early
// for its rare slots; six so rarely that it plays past its flush of the
// number counts after 4095 blocks of 16 vectors at once. Counted fives
// leave only the sixes, and overflow the key counters if they spill.
const KernelCase kFullCases[] = {
    {1, 13, 6000, false}, {2, 13, 6000, false},    {3, 13, 6000, false},    {4, 13, 6000, false},
    {4, 6, 36000, true},  {1, 13, 20000, true, 1}, {4, 13, 6000, false, 2},
};

TEST_P(LaneDrawKernel, AFullSystemCountsTheDrawsMadeOneByOne) {
  for (std::size_t i = 0; i < std::size(kFullCases); ++i) {
    const KernelCase& c = kFullCases[i];
    SCOPED_TRACE(std::to_string(c.players) + " players of " + std::to_string(c.tips) + " numbers, " +
                 std::to_string(c.countedFives) + " counting fives");
    KernelSystem system;
    system.players = c.players;
    for (int p = 0; p < c.players; ++p) system.tips[p] = bits({kFullTips[p].begin(), kFullTips[p].begin() + c.tips});
    countFives(system, c);
    expectSame(system, 1000 + i, c.groups, c.quiet);
  }
}

// Twelve numbers each, the most a table takes.
const std::vector<int> kPartialTips[kMaxPlayers] = {{1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12},
                                                    {7, 8, 9, 10, 11, 12, 13, 14, 15, 16, 17, 18},
                                                    {38, 39, 40, 41, 42, 43, 44, 45, 46, 47, 48, 49},
                                                    {2, 6, 10, 14, 18, 22, 26, 30, 34, 38, 42, 46}};

// Some hundred random rows, so that most five drawn tip numbers of a player
// lie in one; or, quiet, 999 rows of two sets of six, which win big rarely
// but fill the table's fields within a few thousand draws.
std::vector<std::array<int, 6>> partialRows(bool quiet) {
  std::vector<std::array<int, 6>> rows;
  if (quiet) {
    for (int r = 0; r < 999; ++r)
      rows.push_back(r % 2 == 0 ? std::array{1, 2, 3, 4, 5, 6} : std::array{7, 8, 9, 10, 11, 12});
    return rows;
  }
  Random random(5);
  rows.resize(400);
  for (auto& row : rows) {
    std::array<int, 12> positions{1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12};
    for (std::size_t j = 0; j < row.size(); ++j) {
      std::swap(positions[j], positions[j + random.below(static_cast<std::uint32_t>(positions.size() - j))]);
      row[j] = positions[j];
    }
  }
  return rows;
}

// One player's rows win big less often: more groups fill the rare slots;
// with his fives counted only his sixes leave.
const KernelCase kPartialCases[] = {
    {1, 12, 12000, false}, {4, 12, 6000, false}, {2, 12, 36000, true}, {1, 12, 12000, true, 1}, {4, 12, 6000, false, 2},
};

TEST_P(LaneDrawKernel, APartialSystemSumsItsTableForTheDrawsMadeOneByOne) {
  for (std::size_t i = 0; i < std::size(kPartialCases); ++i) {
    const KernelCase& c = kPartialCases[i];
    SCOPED_TRACE(std::to_string(c.players) + (c.quiet ? " players, quiet rows, " : " players, ") +
                 std::to_string(c.countedFives) + " counting fives");
    ScriptedPrimitives io{1};
    Lotto game{io};
    std::vector<std::vector<int>> tips;
    for (int p = 0; p < c.players; ++p) tips.emplace_back(kPartialTips[p].begin(), kPartialTips[p].begin() + c.tips);
    game.setUpGame({tips, {}, partialRows(c.quiet)});
    const auto table = makePartialTable(makeHitMasks(game, game), GetParam());
    ASSERT_TRUE(table.has_value());
    KernelSystem system = partialKernelSystem(*table);
    ASSERT_GT(system.flushGroups, 0);
    countFives(system, c);
    expectSame(system, 2000 + i, c.groups, c.quiet);
  }
}

INSTANTIATE_TEST_SUITE_P(Levels, LaneDrawKernel,
                         testing::Values(CpuLevel::kBaseline, CpuLevel::kAvx2, CpuLevel::kAvx512), levelName);

}  // namespace
}  // namespace lotto
