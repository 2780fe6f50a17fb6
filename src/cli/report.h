// The results of a game on the command line, as lotto-sim tells them: the
// run, each player's classes, money and big wins, and the drawn numbers;
// as text, JSON or CSV.
#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "cli/options.h"
#include "game/game_state.h"
#include "platform/csv_fields.h"

namespace lotto {

// Of each list of a player's big wins, the draws of so many first ones are told.
inline constexpr std::size_t kToldHistoryEntries = 10;

// The lists of big wins: five hits, with the bonus number, six, with the Superzahl.
inline constexpr std::size_t kHistoryLists = 4;

struct HistoryReport {
  Count count = 0;  // the wins
  Count kept = 0;   // those whose draw the list holds
  std::vector<std::int64_t> first;
};

struct PlayerReport {
  std::string name;  // UTF-8
  std::vector<std::int32_t> tips;
  ClassCounts classes{};
  double winnings = 0;
  double stakes = 0;
  double balance = 0;
  std::int32_t percent = 0;
  std::array<HistoryReport, kHistoryLists> histories{};
};

struct Report {
  std::string version;
  bool fullSystem = true;
  std::int32_t numbers = 0;  // of a player
  std::int64_t rows = 0;     // of six, that a draw's stake pays for
  double stakePerDraw = 0;
  std::string systemFile;  // of a partial system, as given
  std::optional<std::uint64_t> seed;
  std::optional<TypedDraw> typedDraw;
  std::optional<Count> period;  // none: endless
  Count draws = 0;
  bool stopped = false;
  int threads = 0;
  std::string level;
  double seconds = 0;
  std::vector<PlayerReport> players;
  std::array<Count, 49> frequencies{};
};

// What the game holds after its run; the facts of the run are the caller's.
Report gameReport(const SystemChoice& system, const Tickets& tickets, const Results& results, const DrawnNumbers& drawn,
                  const Run& run);

std::string textReport(const Report& report);
std::string jsonReport(const Report& report);
std::string csvReport(const Report& report, CsvStyle style);

}  // namespace lotto
