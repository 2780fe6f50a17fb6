// The SWAR lanes the draws of a batch are counted in, shared by the kernels
// and the booking of their results.
#pragma once

#include <array>
#include <cstdint>

#include "game/class_ledger.h"
#include "game/game_state.h"
#include "simulation/prize_table.h"

namespace lotto {

inline constexpr int kMostHits = 6;      // the six numbers drawn
inline constexpr int kLaneKeys = 16;     // 2 T + Z < 16
inline constexpr int kNumberSlots = 64;  // a number's tables, indexed by number & 63
inline constexpr int kRowsPerWord = 15;  // nibble lanes of a word; the top one stays empty

// The lanes: a byte per player, a nibble per partial row.
inline constexpr int kByteBits = 8;
inline constexpr int kNibbleBits = 4;
inline constexpr std::uint64_t kByteMask = 0xFF;
inline constexpr std::uint64_t kNibbleMask = 0xF;
inline constexpr std::uint64_t kBytes = 0x0101010101010101ULL;    // the lowest bit of every byte
inline constexpr std::uint64_t kNibbles = 0x1111111111111111ULL;  // the lowest bit of every nibble
static_assert(kMaxPlayers * kByteBits <= 64, "a byte lane per player in a word");
static_assert(kRowsPerWord * kNibbleBits < 64, "a nibble lane per row in a word, the top one empty");
static_assert(2 * kMostHits + 1 < kLaneKeys, "a lane key 2 T + Z for every count of hits");
static_assert(kMostHits < (1 << kNibbleBits), "a row's hits in its nibble");
// The lanes count hits, and the classes follow from them as the rules have
// them: the bonus number decides those of three and of five hits, the
// Superzahl those of six.
static_assert(kFewestWinningHits == 3 && bonusSplits(3) && !bonusSplits(4) && bonusSplits(5) && !bonusSplits(6) &&
                  kSuperzahlHits == kMostHits,
              "the lanes' classes by their hits");
// The fewest hits of a big win, which keeps a history and is booked one by
// one unless it is counted.
inline constexpr int kFewestBigHits = classRule(WinClass::kFive).hits;
static_assert(ClassLedger::keepsHistory(WinClass::kFive) && !ClassLedger::keepsHistory(WinClass::kFour),
              "the big wins are those of five hits and more");
inline constexpr int kNoNumber = kNumberSlots;  // a slot whose lanes are all empty

// Lanes of a byte per player holding hits 0..6: those with at least `hits`.
constexpr std::uint64_t bytesAtLeast(std::uint64_t lanes, int hits) {
  // Adding 8 - hits carries into bit 3 of each byte exactly when it holds hits or more.
  return (lanes + (8 - hits) * kBytes) & (8 * kBytes);
}

constexpr int laneKey(int hits, bool bonus) { return 2 * hits + (bonus ? 1 : 0); }

// The slots of the six numbers in L_LOTTO_ZAHL, each number once.
inline std::array<int, 6> typedSlots(const Run& run) {
  std::array<int, 6> slots{};
  std::uint64_t seen = 0;
  for (int k = 1; k <= 6; ++k) {
    const int slot = run.L_LOTTO_ZAHL(k) & (kNumberSlots - 1);
    slots[static_cast<std::size_t>(k - 1)] = (seen >> slot) & 1 ? kNoNumber : slot;
    seen |= std::uint64_t{1} << slot;
  }
  return slots;
}

}  // namespace lotto
