// The table of a partial system against the rows counted one by one with
// rowHits, for random draws, on systems with the rows and tip numbers that
// bend the counting: positions named more than once, none at all, tip
// numbers twice or outside 1..49.
#include "simulation/partial_table.h"

#include <gtest/gtest.h>

#include <array>
#include <numeric>
#include <ostream>
#include <vector>

#include "game/lotto.h"
#include "platform/random.h"
#include "platform/scripted/scripted_primitives.h"
#include "simulation/hit_masks.h"
#include "state/game_setup.h"

namespace lotto {
namespace {

using Row = std::array<int, 6>;
using Tips = std::vector<std::vector<int>>;

// Rows of six positions of 1..n, distinct unless `odd`, which also names
// positions outside 1..n now and then; odd systems start with rows naming
// one position up to six times.
std::vector<Row> randomRows(int count, int n, bool odd, Random& random) {
  std::vector<Row> rows;
  if (odd) rows = {{1, 1, 1, 1, 1, 1}, {1, 2, 2, 3, 3, 3}, {0, 2, 2, 4, n + 1, 4}};
  std::vector<int> positions(static_cast<std::size_t>(n));
  while (static_cast<int>(rows.size()) < count) {
    std::iota(positions.begin(), positions.end(), 1);
    Row row{};
    for (std::size_t j = 0; j < row.size(); ++j) {
      std::swap(positions[j],
                positions[j + random.below(static_cast<std::uint32_t>(n) - static_cast<std::uint32_t>(j))]);
      row[j] = positions[j];
    }
    if (odd && random.below(4) == 0) row[random.below(6)] = row[0];
    if (odd && random.below(8) == 0) row[random.below(6)] = random.below(2) == 0 ? 0 : n + 1;
    rows.push_back(row);
  }
  return rows;
}

// Six numbers and the bonus number, distinct, from 1..urn.
std::array<int, 7> drawFromUrn(int urn, Random& random) {
  std::vector<int> numbers(static_cast<std::size_t>(urn));
  std::iota(numbers.begin(), numbers.end(), 1);
  std::array<int, 7> draw{};
  for (std::size_t k = 0; k < draw.size(); ++k) {
    std::swap(numbers[k], numbers[k + random.below(static_cast<std::uint32_t>(urn) - static_cast<std::uint32_t>(k))]);
    draw[k] = numbers[k];
  }
  return draw;
}

HitMasks masksOf(const Tips& tips, const std::vector<Row>& rows) {
  ScriptedPrimitives io{1};
  Lotto game{io};
  game.setUpGame({tips, {}, rows});
  return makeHitMasks(game, game);
}

// The entries of one player for one draw, from the rows one by one.
struct Entries {
  std::uint64_t common = 0, big = 0;
  bool operator==(const Entries&) const = default;
};

Entries countedEntries(const HitMasks& masks, int player, NumberMask drawn, int bonus) {
  std::array<std::uint64_t, kMoreThanDrawn> rows{}, rowsBonus{};  // by hits
  for (const RowMasks& row : masks.rows) {
    const int hits = rowHits(masks, row, drawn, player);
    ++rows[static_cast<std::size_t>(hits)];
    rowsBonus[static_cast<std::size_t>(hits)] += rowHits(masks, row, numberBit(bonus), player) > 0;
  }
  const bool rare = rows[5] + rows[6] > 0;
  return {rows[3] << kThreesShift | rowsBonus[3] << kThreesBonusShift | rows[4] << kFoursShift | (rare ? kRareBit : 0),
          rows[5] << kFivesShift | rowsBonus[5] << kFivesBonusShift | rows[6] << kSixesShift};
}

std::ostream& operator<<(std::ostream& out, const Entries& entries) {
  return out << std::hex << entries.common << " and " << entries.big << std::dec;
}

struct TableCase {
  const char* what;
  Tips tips;
  int rows;
  bool odd;
};

const TableCase kTableCases[] = {
    {"one player, twelve numbers, 999 rows", {{1, 3, 4, 6, 8, 9, 11, 13, 14, 16, 18, 49}}, 999, false},
    {"four players, twelve numbers, 999 odd rows",
     {{2, 4, 5, 7, 10, 11, 12, 15, 17, 19, 20, 48},
      {1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12},
      {20, 18, 16, 14, 12, 10, 8, 6, 4, 2, 49, 1},
      {5, 6, 7, 13, 14, 15, 16, 17, 18, 19, 20, 33}},
     999,
     true},
    {"tip numbers twice and outside 1..49",
     {{3, 7, 7, 12, 15, 18, 2, 9, 20},
      {0, 50, 69, 4, 8, 16, 11, 19, 49},  // 69 stands for 5
      {-1, 64, 65, 1, 2, 3, 4, 5, 6},     // 65 stands for 1 once more
      {20, 19, 18, 17, 16, 15, 14, 13, 12}},
     40,
     true},
};

// The walk of the baseline and the one built with POPCNT make the same table.
TEST(PartialTable, EveryEntryIsWhatTheRowsCountForRandomDraws) {
  for (const TableCase& c : kTableCases) {
    SCOPED_TRACE(c.what);
    Random random(17);
    const HitMasks masks = masksOf(c.tips, randomRows(c.rows, static_cast<int>(c.tips[0].size()), c.odd, random));
    const auto table = makePartialTable(masks, bestCpuLevel());
    ASSERT_TRUE(table.has_value());
    const auto baseline = makePartialTable(masks, CpuLevel::kBaseline);
    ASSERT_TRUE(baseline.has_value());
    for (int p = 0; p < table->playerCount; ++p)
      EXPECT_EQ(table->players[static_cast<std::size_t>(p)].entries,
                baseline->players[static_cast<std::size_t>(p)].entries);
    ASSERT_EQ(table->playerCount, static_cast<int>(c.tips.size()));
    // The fields of flushDraws draws hold every row; one draw more may not.
    const auto rows = static_cast<Count>(masks.rows.size());
    EXPECT_LE(table->flushDraws * rows, static_cast<Count>(kTableFieldMask));
    EXPECT_GT((table->flushDraws + 1) * rows, static_cast<Count>(kTableFieldMask));

    for (int d = 0; d < 2000; ++d) {
      // Draws from the low numbers hit often, draws from all reach 49.
      const auto numbers = drawFromUrn(d % 2 == 0 ? 20 : 49, random);
      NumberMask drawn = 0;
      for (std::size_t k = 0; k < 6; ++k) drawn |= numberBit(numbers[k]);
      const int bonus = numbers[6];
      for (int p = 1; p <= table->playerCount; ++p) {
        const auto& player = table->players[static_cast<std::size_t>(p - 1)];
        // The pattern and the bonus position by walking the tip numbers in order.
        std::uint64_t pattern = 0;
        int rank = 0, bonusRank = -1;
        for (int number = 1; number <= 49; ++number) {
          if ((masks.tips[static_cast<std::size_t>(p - 1)] & numberBit(number)) == 0) continue;
          if ((drawn & numberBit(number)) != 0) pattern |= std::uint64_t{1} << rank;
          if (number == bonus) bonusRank = rank;
          ++rank;
        }
        if (bonusRank < 0) bonusRank = rank;
        ASSERT_EQ(player.stride, rank + 1) << "player " << p;
        ASSERT_EQ(drawnPattern(drawn >> 1, player.tips), pattern) << "player " << p << ", draw " << d;
        ASSERT_EQ(player.bonusPosition[static_cast<std::size_t>(bonus - 1)], bonusRank) << "player " << p;
        const std::size_t at = static_cast<std::size_t>(pattern) * static_cast<std::size_t>(player.stride) +
                               static_cast<std::size_t>(bonusRank);
        ASSERT_EQ((Entries{player.entries.at(at), player.bigEntries.at(at)}), countedEntries(masks, p, drawn, bonus))
            << "player " << p << ", draw " << d << ", pattern " << pattern << ", bonus " << bonus;
      }
    }
  }
}

struct TipCountCase {
  const char* what;
  Tips tips;
  bool table;
};

const TipCountCase kTipCountCases[] = {
    {"thirteen numbers", {{1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13}}, false},
    {"thirteen with one twice", {{1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 5}}, true},
    {"thirteen with one past 49", {{1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 50}}, true},
    {"thirteen with one standing for a tip", {{1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 70}}, true},
    {"thirteen with one standing for a further number", {{1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 77}}, false},
    {"a second player with thirteen",
     {{1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 12}, {1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13}},
     false},
};

TEST(PartialTable, APlayerWithMoreThanTwelveDrawableNumbersGetsNone) {
  for (const TipCountCase& c : kTipCountCases) {
    SCOPED_TRACE(c.what);
    EXPECT_EQ(makePartialTable(masksOf(c.tips, {{1, 2, 3, 4, 5, 13}}), bestCpuLevel()).has_value(), c.table);
  }
}

// Every row of the largest system counts in every field at once: a field
// that spills shows in its neighbour.
TEST(PartialTable, TheFieldsHoldTheRowsOfTheLargestSystem) {
  HitMasks masks;
  masks.players = 1;
  for (int number = 1; number <= 6; ++number) masks.tips[0] |= numberBit(number);
  masks.rows.assign(kTableFieldMask, RowMasks{{masks.tips[0]}, -1});
  const auto table = makePartialTable(masks, bestCpuLevel());
  ASSERT_TRUE(table.has_value());
  EXPECT_EQ(table->flushDraws, 1);
  const auto& entries = table->players[0].entries;
  const auto& big = table->players[0].bigEntries;
  EXPECT_EQ(entries.at(0b000111 * 7 + 3), kTableFieldMask << kThreesShift | kTableFieldMask << kThreesBonusShift);
  EXPECT_EQ(entries.at(0b001111 * 7 + 6), kTableFieldMask << kFoursShift);
  EXPECT_EQ(big.at(0b011111 * 7 + 5), kTableFieldMask << kFivesShift | kTableFieldMask << kFivesBonusShift);
  EXPECT_EQ(big.at(0b111111 * 7 + 6), kTableFieldMask << kSixesShift);

  masks.rows.emplace_back();
  EXPECT_FALSE(makePartialTable(masks, bestCpuLevel()).has_value());
}

}  // namespace
}  // namespace lotto
