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

struct ClassWins {
  std::int64_t achieved = 0;
  double expected = 0;  // for the system and the draws played
};

struct HistoryPlayer {
  std::string name;                  // code page 1252, as the game keeps it
  std::vector<BalanceSpan> balance;  // in draw order, the last ending at the last draw
  std::array<ClassWins, kHistoryClasses> classes{};
};

struct HistoryView {
  std::int64_t draws = 0;  // played in this game
  int drawsPerYear = 52;
  std::vector<HistoryPlayer> players;
  std::array<std::int64_t, 49> numbers{};  // how often each number 1..49 was drawn
  double expectedPerNumber = 0;            // 7 of 49 of the random draws
};

}  // namespace lotto
