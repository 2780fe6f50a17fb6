// The lines of a player's printed data sheet, built from the values it shows.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "game/game_state.h"

namespace lotto {

// Everything one sheet shows of one player.
struct DataSheet {
  std::string name;  // code page 1252
  std::int64_t draws = 0;
  std::int64_t years = 0;
  bool fullSystem = false;
  std::int32_t numbers = 0;  // N
  std::int32_t rows = 0;     // R of a partial system
  double winnings = 0.0;
  double costs = 0.0;
  double balance = 0.0;
  std::int32_t percent = 0;
  ClassCounts hits{};  // wins per class
};

// The sheet of a player as the game holds it; the years and the percentage
// as P_PROZ_ENT left them.
DataSheet dataSheetOf(const SystemChoice& system, const Tickets& tickets, const Results& results, const Run& run,
                      const Views& views, int player);

// The odds line of a class: `prefix` is the line up to and including its
// "1 : ". More wins than draws read "N : 1" instead; no line without wins.
std::string sheetOddsLine(std::string_view prefix, Count wins, std::int64_t draws);

// The sheet's lines in printing order, in code page 1252; control bytes of
// the name stand as blanks.
std::vector<std::string> dataSheetLines(const DataSheet& sheet);

}  // namespace lotto
