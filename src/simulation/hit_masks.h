// Bit masks of the evaluation: bit k stands for the number k. A draw, each
// player's tip numbers and each partial row become masks once per run, so
// that hits are popcounts.
#pragma once

#include <array>
#include <bit>
#include <cstdint>
#include <vector>

#include "state/game_state.h"

namespace lotto {

using NumberMask = std::uint64_t;

// Numbers are 1..49; the mask keeps any stray value inside its 64 bits.
constexpr NumberMask numberBit(std::int32_t number) { return NumberMask{1} << (number & 63); }

// One partial row for every player. A row that names a position more than
// once counts it once per naming: layer d holds the numbers named more than
// d times, and only `depth` layers are in use (1 for an ordinary row).
struct RowMasks {
  std::array<std::array<NumberMask, kMaxPlayers>, 6> layers{};
  int depth = 1;

  int hits(NumberMask drawn, int player) const {
    int count = std::popcount(drawn & layers[0][player - 1]);
    for (int d = 1; d < depth; ++d) count += std::popcount(drawn & layers[d][player - 1]);
    return count;
  }
};

struct HitMasks {
  int players = 0;                            // L_ANZAHL, within 0..4
  std::array<NumberMask, kMaxPlayers> tips{};  // each player's n numbers
  std::vector<RowMasks> rows;                 // the partial system, row 1 first
  bool fixedForRun = false;                   // prepared by the run; else made per evaluation
};

// The masks of the current tips and system. Positions outside 1..n name no
// number and never hit.
HitMasks makeHitMasks(const GameState& state);

// The six drawn numbers of L_LOTTO_ZAHL.
inline NumberMask drawnMask(const GameState& state) {
  NumberMask drawn = 0;
  for (int d = 1; d <= 6; ++d) drawn |= numberBit(state.L_LOTTO_ZAHL(d));
  return drawn;
}

}  // namespace lotto
