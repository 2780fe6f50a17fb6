// A game set up in code as the setup dialogs and start-up leave it, for the
// benchmark, the tests and lotto-sim: the colours, each player's name and tip
// numbers, and a full system of as many numbers or the rows of a partial
// system.
#pragma once

#include <array>
#include <string>
#include <vector>

namespace lotto {

struct GameSetup {
  std::vector<std::vector<int>> tips;    // per player, all of the same length
  std::vector<std::string> names;        // per player; missing ones stay empty
  std::vector<std::array<int, 6>> rows;  // a partial system's positions; none for a full system
};

}  // namespace lotto
