// What one random draw gives a player of the game's system, exactly: the
// mean and the variance of the win and of each class's count. All players
// bet on the same system with tip numbers of their own, and a random draw
// treats every set of tip numbers alike, so the odds are the same for each.
#pragma once

#include <array>

#include "game/win_class.h"

namespace lotto {

struct DrawOdds {
  double meanWin = 0;      // DM
  double winVariance = 0;  // DM squared
  // Of the wins of each class counted in a draw: one at most for a full
  // system, one for each winning row of a partial one.
  std::array<double, kWinClassCount> classMean{};
  std::array<double, kWinClassCount> classVariance{};
};

}  // namespace lotto
