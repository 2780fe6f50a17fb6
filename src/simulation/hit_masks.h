// Bit masks of the evaluation: bit k stands for the number k. A draw, each
// player's tip numbers and each partial row become masks once per run, so
// that hits are popcounts.
#pragma once

#include <array>
#include <bit>
#include <cstdint>
#include <vector>

#include "game/game_state.h"

namespace lotto {

using NumberMask = std::uint64_t;

// Numbers are 1..49; the mask keeps any stray value inside its 64 bits.
constexpr NumberMask numberBit(std::int32_t number) { return NumberMask{1} << (number & 63); }

// One partial row for every player: the tip numbers it names (none for an
// absent player). A row that names a position more than once counts it once
// per naming; its further namings are in `repeated`.
struct RowMasks {
  std::array<NumberMask, kMaxPlayers> named{};
  int repeated = -1;  // index into HitMasks::repeats, -1 for an ordinary row
};

// Layer d holds the numbers that the row names more than d + 1 times.
using RepeatLayers = std::array<std::array<NumberMask, kMaxPlayers>, 5>;

struct HitMasks {
  int players = 0;                             // L_ANZAHL, within 0..4
  std::array<NumberMask, kMaxPlayers> tips{};  // each player's n numbers
  std::vector<RowMasks> rows;                  // the partial system, row 1 first
  std::vector<RepeatLayers> repeats;
};

// The masks of the current tips and system. Positions outside 1..n name no
// number and never hit.
HitMasks makeHitMasks(const Tickets& tickets, const SystemChoice& system);

// Hits of a partial row for player p (1..4).
inline int rowHits(const HitMasks& masks, const RowMasks& row, NumberMask drawn, int player) {
  int hits = std::popcount(drawn & row.named[player - 1]);
  if (row.repeated >= 0) [[unlikely]]
    for (const auto& layer : masks.repeats[static_cast<std::size_t>(row.repeated)])
      hits += std::popcount(drawn & layer[player - 1]);
  return hits;
}

// The six drawn numbers of L_LOTTO_ZAHL.
inline NumberMask drawnMask(const Run& run) {
  NumberMask drawn = 0;
  for (int d = 1; d <= 6; ++d) drawn |= numberBit(run.L_LOTTO_ZAHL(d));
  return drawn;
}

}  // namespace lotto
