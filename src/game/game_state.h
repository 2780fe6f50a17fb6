// GameState: every variable of the game that lasts from one procedure to the
// next, under its own name, in groups by what it belongs to; counters,
// positions and typed text are locals of the procedures, and what one hands
// another is a parameter or a result.
// The first letter gives the type: L an integer, C an 8-bit value, D a
// double, X a text in code page 1252, W a picture; arrays count from 1.
// Integers are 32-bit, except what grows with every draw: the draw counter,
// the period, the years, the draws in the win histories, the class counters
// and the number frequencies are 64-bit, so no run however long can wrap
// them.
#pragma once

#include <array>
#include <cstdint>
#include <limits>
#include <string>

#include "game/arrays.h"
#include "game/balance.h"
#include "game/balance_history.h"
#include "game/win_class.h"
#include "platform/canvas.h"

namespace lotto {

inline constexpr int kMaxPlayers = 4;
inline constexpr int kFiveHistory = 10000;      // L_FUENFER, L_FUENFERZ per player
inline constexpr int kSixHistory = 1000;        // L_SECHSER per player
inline constexpr int kSixSuperHistory = 100;    // L_SECHSERS per player
inline constexpr int kLoadedTipPositions = 48;  // tip positions a loaded file may hold

// A year of weekly draws, the unit of L_JAHRE and of the win histories' views.
inline constexpr int kDrawsPerYear = 52;

// The period of "Unendlich": a draw counter that no run reaches.
inline constexpr std::int64_t kEndlessPeriod = std::numeric_limits<std::int64_t>::max();

// Separates the fields of a line in the tip number and system files, so a
// name must not hold it.
inline constexpr char kFieldSeparator = '\xAC';

using Count = std::int64_t;

// The program's own settings: the sound, set by the menu, the colours and
// the menu texts, set at start-up.
struct Settings {
  std::uint8_t C_TON = 0;
  std::uint8_t C_ROT = 0;
  std::uint8_t C_H_ROT = 0;
  std::uint8_t C_BLAU = 0;
  std::uint8_t C_H_GRAU = 0;
  std::array<std::string, 32> X_ARRAY{};  // indices 0 to 31
};

// The system every player bets on: a full system of L_MENGE_SY_ZAHLEN
// numbers, or the rows of a partial system over them.
struct SystemChoice {
  std::uint8_t C_SYS_EINGABE = 0;
  std::uint8_t C_VOLL_SYS = 0;
  std::int32_t L_MENGE_SY_ZAHLEN = 0;
  std::int32_t L_SYS_REIHEN = 0;
  Table2<std::int32_t> L_SYS_ZAHLEN;  // (place 1..6, row)
  Table2<std::string> X_SYS_ZAHLEN;   // (place 1..6, row)
  List1<std::string> X_S_YS_DATEI;
  double D_S_YSTEM = 0.0;
};

// The players and what they bet: names and tip numbers.
struct Tickets {
  std::uint8_t C_TIPZ_GELADEN = 0;
  std::int32_t L_ANZAHL = 0;
  Array1<std::string, kMaxPlayers> X_NAME;
  Table2<std::int32_t> L_TIP_ZAHLEN;  // (player, position)
  Table2<std::string> X_TIP_ZAHLEN;   // (player, position)
  Array1<std::string, kMaxPlayers> X_DA_TEI;
};

// Each player's results of a game: the class counters, the win histories,
// the winnings, stakes and balance, and the balance over the draws.
struct Results {
  // Every count and amount 0, the histories empty at their capacity.
  void clearForNewGame() {
    *this = Results{};
    L_FUENFER.create(kMaxPlayers, kFiveHistory);
    L_FUENFERZ.create(kMaxPlayers, kFiveHistory);
    L_SECHSER.create(kMaxPlayers, kSixHistory);
    L_SECHSERS.create(kMaxPlayers, kSixSuperHistory);
  }

  Array1<Count, kMaxPlayers> L_DREI;
  Array1<Count, kMaxPlayers> L_DREIZ;
  Array1<Count, kMaxPlayers> L_VIER;
  Array1<Count, kMaxPlayers> L_FUENF;
  Array1<Count, kMaxPlayers> L_FUENFZ;
  Array1<Count, kMaxPlayers> L_SECHS;
  Array1<Count, kMaxPlayers> L_SECHSS;
  Table2<std::int64_t> L_FUENFER;   // (player, k): the draw of the k-th win
  Table2<std::int64_t> L_FUENFERZ;  // (player, k)
  Table2<std::int64_t> L_SECHSER;   // (player, k)
  Table2<std::int64_t> L_SECHSERS;  // (player, k)
  Array1<double, kMaxPlayers> D_GEWINN;
  Array1<double, kMaxPlayers> D_KOSTEN;
  Array1<double, kMaxPlayers> D_SALDO;
  // What the window "Lotto - Verlauf" charts of the balance; no file keeps it.
  BalanceHistory balanceHistory{kMaxPlayers};
};

// How often each number has been drawn in this game.
struct DrawnNumbers {
  Array1<Count, 49> L_GEZ_LOTTO_ZAHLEN;
};

// The game run: its draws and period, where the draws come from and what
// is shown, and the draw of the week.
struct Run {
  // The period and the buttons of a new game; its draws and its beginning
  // are GameFlow's, the draw source and the display mode are kept from run
  // to run.
  void clearForNewGame() {
    L_ANZAHL_SPIELWOCHEN = 0;
    L_W = 0;
  }

  std::uint8_t C_SPIEL_BEGONNEN = 0;
  std::int64_t L_ZIEHUNG = 0;
  std::int64_t L_ANZAHL_SPIELWOCHEN = 0;
  std::int32_t L_ZAHLEN_EINGABE = 0;
  std::int32_t L_SCHNELL = 0;
  std::int64_t L_JAHRE = 0;
  Array1<std::int32_t, 7> L_LOTTO_ZAHL;
  std::int32_t L_SUPERZAHL = 0;
  Array1<std::int32_t, kMaxPlayers> L_TREFFER;
  std::int32_t L_W = 0;
};

// What the views and the files keep: the percentage shown, the saved
// screen, the folder and the names of the files chosen.
struct Views {
  std::int32_t L_PROZENT = 0;
  Picture W_BMP1;
  std::string X_PFAD;
  std::string X_DAT;
  std::string X_DATS;
};

struct GameState : Settings, SystemChoice, Tickets, Results, DrawnNumbers, Run, Views {};

// A player's wins per class, in class order from L_DREI to L_SECHSS.
struct ClassCounts : std::array<Count, kWinClassCount> {
  using std::array<Count, kWinClassCount>::operator[];
  Count operator[](WinClass winClass) const { return (*this)[static_cast<std::size_t>(winClass)]; }
  Count& operator[](WinClass winClass) { return (*this)[static_cast<std::size_t>(winClass)]; }
};

// Each player's balance after the draw L_ZIEHUNG into the history, as the
// game screen computes it.
inline void addBalancePoint(Results& results, const SystemChoice& system, const Run& run) {
  std::array<double, kMaxPlayers> balances{};
  for (int p = 1; p <= kMaxPlayers; ++p)
    balances[static_cast<std::size_t>(p - 1)] = balanceOf(results.D_GEWINN(p), run.L_ZIEHUNG, system.D_S_YSTEM).balance;
  results.balanceHistory.add(run.L_ZIEHUNG, balances);
}

}  // namespace lotto
