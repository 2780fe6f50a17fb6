// Two games that must have booked the same: counters, histories, winnings,
// the hits of the last draw and the amount of the last booking.
#pragma once

#include <gtest/gtest.h>

#include "game/game_state.h"

namespace lotto {

inline void expectSameResults(const GameState& a, const GameState& b) {
  for (int p = 1; p <= kMaxPlayers; ++p) EXPECT_EQ(classCounts(a, p), classCounts(b, p)) << "player " << p;
  EXPECT_EQ(a.L_FUENFER, b.L_FUENFER);
  EXPECT_EQ(a.L_FUENFERZ, b.L_FUENFERZ);
  EXPECT_EQ(a.L_SECHSER, b.L_SECHSER);
  EXPECT_EQ(a.L_SECHSERS, b.L_SECHSERS);
  EXPECT_EQ(a.D_GEWINN, b.D_GEWINN);
  EXPECT_EQ(a.L_TREFFER, b.L_TREFFER);
  EXPECT_EQ(a.L_GEWINN_HOEHE, b.L_GEWINN_HOEHE);
}

}  // namespace lotto
