// The lines of the odds view: how many draws a win of each class took.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>

#include "game/game_state.h"

namespace lotto {

// The line of class `winClass` (0: 3 er ... 6: 6 er with Superzahl), "" when
// there are no wins. Draws per win as "1 zu N"; where the wins exceed the
// draws, wins per draw as "N zu 1". The class names are padded so that the
// "1 zu " or the N of "N zu 1" stands in the same column on every line, and
// N takes what is left of `cells` (countTextWithin), which are at least 36:
// the line never runs past them. `draws` is at least 1 whenever wins > 0.
std::string oddsViewLine(int winClass, Count wins, std::int64_t draws, std::size_t cells);

}  // namespace lotto
