// A started program on the scripted backend, and the menu journeys that
// many scenarios share.
#pragma once

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "game/lotto.h"
#include "platform/scripted/scripted_primitives.h"

namespace lotto {

// Menu indices of the entries.
enum MenuEntry {
  kSaveTips = 1,
  kLoadTips = 2,
  kSound = 3,
  kEnd = 4,
  kNewPlayers = 7,
  kEnterNumbers = 8,
  kNewGame = 11,
  kContinueGame = 12,
  kChooseFullSystem = 15,
  kEnterSystem = 18,
  kLoadSystem = 19,
  kPrint = 22,
  kWins = 25,
  kOdds = 26,
  kDrawnNumbers = 27,
  kReadMe = 28,
};

class Scenario : public ::testing::Test {
 protected:
  Scenario() {
    io.answer(1);  // the first hint
    lotto.startUp();
    io.clearRecords();
  }

  // Entry 15 with the size of the system and the number of players.
  void chooseFullSystem(int numbers, int players) {
    io.answer(numbers - 5);
    io.answer(players);
    lotto.P_AUSWAHL(kChooseFullSystem);
  }

  // Entry 8 with a name and the numbers for each player.
  void enterNumbers(const std::vector<std::string>& names, const std::vector<std::vector<int>>& numbers) {
    for (std::size_t p = 0; p < names.size(); ++p) {
      io.type(names[p]);
      for (const int n : numbers[p]) io.type(std::to_string(n));
    }
    lotto.P_AUSWAHL(kEnterNumbers);
  }

  ScriptedPrimitives io;
  Lotto lotto{io};
};

}  // namespace lotto
