// Two games that must have booked the same: counters, histories, winnings
// and the hits of the last draw.
#pragma once

#include <gtest/gtest.h>

#include <vector>

#include "game/class_ledger.h"
#include "platform/scripted/scripted_primitives.h"

namespace lotto {

inline void expectSameResults(const GameState& a, const GameState& b) {
  for (int p = 1; p <= kMaxPlayers; ++p) EXPECT_EQ(classCounts(a, p), classCounts(b, p)) << "player " << p;
  EXPECT_EQ(a.L_FUENFER, b.L_FUENFER);
  EXPECT_EQ(a.L_FUENFERZ, b.L_FUENFERZ);
  EXPECT_EQ(a.L_SECHSER, b.L_SECHSER);
  EXPECT_EQ(a.L_SECHSERS, b.L_SECHSERS);
  EXPECT_EQ(a.D_GEWINN, b.D_GEWINN);
  EXPECT_EQ(a.L_TREFFER, b.L_TREFFER);
}

// Two runs that must have played the same: besides the bookings, the draw
// count, the last draw, the frequencies and the stakes.
inline void expectSamePlay(const GameState& a, const GameState& b) {
  EXPECT_EQ(a.L_ZIEHUNG, b.L_ZIEHUNG);
  EXPECT_EQ(a.L_JAHRE, b.L_JAHRE);
  EXPECT_EQ(a.L_LOTTO_ZAHL, b.L_LOTTO_ZAHL);
  EXPECT_EQ(a.L_SUPERZAHL, b.L_SUPERZAHL);
  EXPECT_EQ(a.L_GEZ_LOTTO_ZAHLEN, b.L_GEZ_LOTTO_ZAHLEN);
  expectSameResults(a, b);
  EXPECT_EQ(a.D_KOSTEN, b.D_KOSTEN);
}

// The signals played, in their order.
inline std::vector<int> playedSignals(const ScriptedPrimitives& io) {
  std::vector<int> tones;
  for (const auto& tone : io.tones()) tones.push_back(tone.frequencyHz);
  return tones;
}

}  // namespace lotto
