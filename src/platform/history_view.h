// What the window "Lotto - Verlauf" shows of a game: made by the game from
// its state and handed to the backend, which draws it as charts and a table
// beside the game screen.
#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace lotto {

// A stretch of draws of a player's balance (winnings less stakes, DM): its
// first, lowest, highest and last value.
struct BalanceSpan {
  std::int64_t firstDraw = 0;
  std::int64_t lastDraw = 0;
  double first = 0;
  double low = 0;
  double high = 0;
  double last = 0;
  bool operator==(const BalanceSpan&) const = default;
};

// The winning classes in the order of the game screen: 3, 3 with bonus
// number, 4, 5, 5 with bonus number, 6, 6 with Superzahl.
inline constexpr int kHistoryClasses = 7;

// Their names, as the odds view gives them.
inline constexpr std::array<std::string_view, kHistoryClasses> kHistoryClassNames = {
    "3 er", "3 er mit Zusatzzahl", "4 er", "5 er", "5 er mit Zusatzzahl", "6 er", "6 er mit Superzahl"};

// The share of random games whose counts lie in their ranges.
inline constexpr double kHistoryLevel = 0.95;
// The bands of the balances and of the drawn numbers: so many standard
// deviations either side of the expectation, which holds about 95 %.
inline constexpr double kHistorySpread = 2;

// A class's wins against the odds of the draws played, the same for every
// player of the game.
struct ClassWins {
  std::int64_t achieved = 0;
  double expected = 0;
  double deviation = 0;  // the standard deviation of the count
  // The whole counts that hold the count with the chance kHistoryLevel.
  double low = 0;
  double high = 0;
};

struct HistoryPlayer {
  std::string name;  // code page 1252, as the game keeps it
  // In draw order, the last ending at the last draw: in buckets of equal
  // width, and in stretches of equal width on a logarithmic axis.
  std::vector<BalanceSpan> balance;
  std::vector<BalanceSpan> logBalance;
  std::array<ClassWins, kHistoryClasses> classes{};
};

struct HistoryView {
  std::int64_t draws = 0;  // played in this game
  int drawsPerYear = 52;
  double stake = 0;  // DM of a player a draw
  // A player's win of a random draw: its mean and its standard deviation, DM.
  double meanWin = 0;
  double winDeviation = 0;
  std::vector<HistoryPlayer> players;
  std::array<std::int64_t, 49> numbers{};  // how often each number 1..49 was drawn
  double expectedPerNumber = 0;            // 7 of 49 of the random draws
  double numberDeviation = 0;              // the standard deviation of each count
  // The chi-square statistic of the 49 counts against their expectation,
  // and the chance of one as large from random draws; 1 before any.
  double chiSquare = 0;
  double uniformity = 1;
};

}  // namespace lotto
