// A started program on the scripted backend, and the menu journeys that
// many scenarios share.
#pragma once

#include <gtest/gtest.h>

#include <initializer_list>
#include <ostream>
#include <string>
#include <vector>

#include "game/lotto.h"
#include "platform/scripted/scripted_primitives.h"

namespace lotto {

using Alert = ScriptedPrimitives::Alert;

inline void PrintTo(const Alert& alert, std::ostream* out) {
  *out << "{icon " << alert.icon << ", \"" << alert.text << "\", default " << alert.defaultButton << ", \""
       << alert.buttons << "\"}";
}

// The last text drawn with its top-left corner at (x, y); where nothing was
// drawn there, the test fails at the caller's line and the text is empty.
// The caller's place comes from the builtins of both compilers:
// std::source_location needs one that clang 14 lacks.
inline ScriptedPrimitives::Text drawnAt(const ScriptedPrimitives& io, int x, int y, const char* file = __builtin_FILE(),
                                        int line = __builtin_LINE()) {
  if (auto text = io.textAt(x, y)) return *std::move(text);
  ADD_FAILURE_AT(file, line) << "no text drawn at (" << x << ", " << y << ")";
  return {x, y, "", -1, -1};
}

// The buttons of the questions of a new game: where the draws come from,
// how long the game runs, and what the run shows.
enum Source { kTyped = 1, kRandom = 2 };
enum Period { kOneDraw = 1, kOneYear = 2, kLifetime = 3, kEndless = 4, kTypedPeriod = 5 };
enum Display { kAlles = 1, kSchnell = 2 };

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
    lotto.P_AUSWAHL(MenuEntry::kChooseFullSystem);
  }

  // Entry 8 with a name and the numbers for each player.
  void enterNumbers(const std::vector<std::string>& names, const std::vector<std::vector<int>>& numbers) {
    for (std::size_t p = 0; p < names.size(); ++p) {
      io.type(names[p]);
      for (const int n : numbers[p]) io.type(std::to_string(n));
    }
    lotto.P_AUSWAHL(MenuEntry::kEnterNumbers);
  }

  // The answers of a new game's first question that type in a draw: its six
  // numbers, the bonus number and the Superzahl.
  void typeDraw(std::initializer_list<const char*> lines) {
    io.answer(kTyped);
    for (const char* line : lines) io.type(line);
  }
  // The answers of the period question that type in a period.
  void typePeriod(const char* weeks) {
    io.answer(kTypedPeriod);
    io.type(weeks);
  }

  // The same count of wins in every class for one player.
  void winEveryClass(int player, Count count) {
    for (auto counter : {&GameState::L_DREI, &GameState::L_DREIZ, &GameState::L_VIER, &GameState::L_FUENF,
                         &GameState::L_FUENFZ, &GameState::L_SECHS, &GameState::L_SECHSS})
      (lotto.*counter)(player) = count;
  }

  ScriptedPrimitives io;
  Lotto lotto{io};
};

}  // namespace lotto
