// The odds of a draw for a system (game/draw_odds.h), worked out from the
// prizes as the game books them.
#pragma once

#include <array>
#include <span>

#include "game/draw_odds.h"

namespace lotto {

// The positions (1..n) of the six places of a partial system's row; one
// outside 1..n names no tip number, one named twice counts twice.
using RowPositions = std::array<int, 6>;

// A full system of 6 to 13 numbers, booked as all its rows of six; none for
// other counts.
DrawOdds fullSystemOdds(int numbers);
// The rows of a partial system over n tip numbers, each booked by itself.
DrawOdds partialSystemOdds(std::span<const RowPositions> rows, int numbers);

}  // namespace lotto
