// The common classes of a partial system by which of a player's tip numbers
// were drawn: a draw looks up one entry per player instead of counting every
// row, so its cost does not grow with the rows.
#pragma once

#include <array>
#include <bit>
#include <cstdint>
#include <optional>
#include <vector>

#include "game/game_state.h"
#include "game/win_class.h"
#include "platform/cpu_level.h"
#include "simulation/hit_masks.h"
#include "simulation/prize_table.h"

namespace lotto {

// Packed entry fields: 21 bits each.
inline constexpr int kTableFieldBits = 21;
inline constexpr std::uint64_t kTableFieldMask = (std::uint64_t{1} << kTableFieldBits) - 1;
inline constexpr int kThreesShift = 0, kThreesBonusShift = 21, kFoursShift = 42;
inline constexpr int kFivesShift = 0, kFivesBonusShift = 21, kSixesShift = 42;
inline constexpr std::uint64_t kRareBit = std::uint64_t{1} << 63;
inline constexpr int kMostTableTips = 12;  // a player with more distinct drawable tip numbers gets no table
inline constexpr int kMoreThanDrawn = 7;   // more tips than a draw holds

struct PartialTable {
  struct Player {
    // The player's distinct tip numbers 1..49 as bits 0..48 (number - 1): the mask a pext takes.
    std::uint64_t tips = 0;
    int stride = 0;  // tips' popcount + 1: entries per drawn pattern
    // By bonus number - 1 (0..63): its rank among `tips`, or popcount(tips) when not a tip.
    std::array<std::uint8_t, 64> bonusPosition{};
    // [pattern * stride + bonus position]: threes | threes with the bonus
    // number << 21 | fours << 42, with kRareBit where a row has 5 hits or
    // more. Patterns of more than six tips and bonus positions among the
    // pattern's tips are never drawn and stay 0.
    std::vector<std::uint64_t> entries;
    // The same for the rows of five hits and more: fives | fives with the
    // bonus number << 21 | sixes << 42.
    std::vector<std::uint64_t> bigEntries;
    // The fewest drawn tips of a pattern with an entry other than 0, and of
    // one with kRareBit; kMoreThanDrawn where there is none. A system that
    // names no position twice has them at 3 and 5.
    int fewestCounted = kMoreThanDrawn;
    int fewestRare = kMoreThanDrawn;
  };
  std::array<Player, kMaxPlayers> players{};
  int playerCount = 0;
  // Entries of so many draws can be added before a 21-bit field may overflow: (2^21 - 1) / rows, at least 1.
  Count flushDraws = 0;
};

// A player's rows of a partial system as the lanes and the table count them,
// by hits: of three hits, of them those with the bonus number, of four, and
// the counted ones of five without and with the bonus number.
struct RowTally {
  std::uint64_t threes = 0, threesBonus = 0, fours = 0, fives = 0, fivesBonus = 0;

  RowTally& operator*=(std::uint64_t times) {
    for (std::uint64_t* rows : {&threes, &threesBonus, &fours, &fives, &fivesBonus}) *rows *= times;
    return *this;
  }

  // The rows in their classes.
  void addTo(ClassCounts& rows) const {
    rows[bestClass(3, false, false).winClass] += static_cast<Count>(threes - threesBonus);
    rows[bestClass(3, true, false).winClass] += static_cast<Count>(threesBonus);
    rows[bestClass(4, false, false).winClass] += static_cast<Count>(fours);
    rows[bestClass(5, false, false).winClass] += static_cast<Count>(fives);
    rows[bestClass(5, true, false).winClass] += static_cast<Count>(fivesBonus);
  }
};

// What a player's entry of bigEntries leaves: the rows of five hits of the
// classes that he counts (bit c of `counted` for WinClass c), without and
// with the bonus number, and whether it holds others, to be booked one by
// one: of six hits, or of five not counted.
struct BigRows {
  std::uint64_t fives = 0, fivesBonus = 0;
  bool booked = false;
};
inline BigRows bigRows(std::uint64_t big, unsigned counted) {
  const std::uint64_t withBonus = (big >> kFivesBonusShift) & kTableFieldMask;
  const std::uint64_t plain = ((big >> kFivesShift) & kTableFieldMask) - withBonus;
  BigRows rows;
  rows.booked = ((big >> kSixesShift) & kTableFieldMask) != 0;
  auto counts = [&](WinClass winClass) { return ((counted >> static_cast<int>(winClass)) & 1) != 0; };
  if (counts(WinClass::kFive))
    rows.fives = plain;
  else
    rows.booked |= plain != 0;
  if (counts(WinClass::kFiveBonus))
    rows.fivesBonus = withBonus;
  else
    rows.booked |= withBonus != 0;
  return rows;
}

// The table of the current tips and system, made at the CPU level given, or
// none when a player has more than kMostTableTips drawable tip numbers or the
// system has 2^21 rows or more.
std::optional<PartialTable> makePartialTable(const HitMasks& masks, CpuLevel level);

// The drawn pattern of a player without pext: bit i for the i-th tip drawn.
// drawn0: 0-based number bits.
inline std::uint64_t drawnPattern(std::uint64_t drawn0, std::uint64_t tips) {
  std::uint64_t pattern = 0;
  // A step per drawn tip, at most six, not one per tip.
  for (std::uint64_t hits = drawn0 & tips; hits != 0; hits &= hits - 1)
    pattern |= std::uint64_t{1} << std::popcount(tips & ((std::uint64_t{1} << std::countr_zero(hits)) - 1));
  return pattern;
}

}  // namespace lotto
