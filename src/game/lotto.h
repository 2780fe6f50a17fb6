// Lotto: the program. It is the game state, and its member functions are the
// procedures of the game under their own names; they share what lasts
// through the state, take and return what one call needs, and talk to the
// machine through Primitives. Each is defined in the folder of its subsystem.
#pragma once

#include <exception>
#include <optional>
#include <string>
#include <string_view>

#include "game/class_ledger.h"
#include "game/draw_odds.h"
#include "game/game_flow.h"
#include "game/game_state.h"
#include "game/menu_entry.h"
#include "platform/cpu_level.h"
#include "platform/draw_stream.h"
#include "platform/primitives.h"

namespace lotto {

struct GameSetup;

// What ended a wait: where the pointer was, the buttons held (1 left, 2
// right, 3 both) and the key taken, 0 if none.
struct Click {
  Point position;
  int buttons = 0;
  int key = 0;
  bool escaped() const { return (key & 0xFF) == kKeyEscape; }
  // Escape leaves a view as the right button does.
  bool leaves() const { return buttons == 2 || escaped(); }
};

class Lotto : public GameState {
 public:
  explicit Lotto(Primitives& io);
  Lotto(const Lotto&) = delete;
  Lotto& operator=(const Lotto&) = delete;

  // Start-up, then menu choices until the program ends; returns the exit code.
  int run();
  // The game of state/game_setup.h, as the setup dialogs leave it; results
  // are cleared, the run's settings are the caller's.
  void setUpGame(const GameSetup& setup);

  // --- Starting, taking menu choices and ending ------------------------------
  void startUp();
  void P_M_ENUE();
  void P_AUSWAHL(MenuEntry entry);
  [[noreturn]] void P_ENDE();
  // The menu entries whose action is no single procedure.
  void switchSound();
  void newPlayers();
  void newNumbers();
  void newGame();
  void continueGame();
  void chooseFullSystem();
  void enterSystem();
  void showWins();
  void showOdds();
  void showHistory();

  // --- The title, the frame, the read-me and the wait for a click ------------
  void P_TITEL();
  void P_GR_BOX() const;
  Click P_MAUS();
  void P_MERK_SCHIRM1();
  void P_LIESMICH();

  // --- Clearing the results and the tip numbers ------------------------------
  void P_V_AR_LOESCHEN();
  void P_TIPZAHLEN_LOESCHEN();

  // --- Asking for the players, the full system and the tip numbers -----------
  void P_EINGABE();
  void P_WAHL_1();
  void P_NEUE_ZAHLEN();

  // --- Asking for the period and playing the draws ---------------------------
  void P_WIE_LANGE();
  void P_ZEITEINGABE();
  void P_SPIELEN();

  // --- Drawing or typing the week's numbers ----------------------------------
  void P_ZAHLEN_ZIEHEN();
  void P_ZAHLEN_EINGABE();

  // --- Counting the hits of every player and row -----------------------------
  void P_ZAHLEN_VERGLEICHEN();
  void P_AUSWERTUNG();
  // Whether the partial system's row names the player's tip number that is
  // the bonus number.
  bool P_ZUSATZ_ZAHL(int player, int row) const;

  // --- Booking the wins and sounding their signals ---------------------------
  // Books the win of a player's hits, the bonus number among them or not,
  // and returns its amount.
  std::int32_t P_GEWINN_BERECHNUNG(int player, int hits, bool bonus);
  // The signal of a win of the class, if it has one and the sound is on.
  void soundSignal(WinClass winClass);
  void P_PFEIFE_FUENF();
  void P_PFEIFE_FUENFZ();
  void P_PFEIFE_SECHS();
  void P_PFEIFE_SECHSSZ();

  // --- The stake of one draw -------------------------------------------------
  void P_AUSGABEN_BERECHNUNG();

  // --- Drawing the game screen, its messages and the players' results --------
  // Drawing reads the game and changes nothing of it.
  void P_B_OXEN() const;
  void P_BILDSCHIRM() const;
  // A message in the field at the top right, filling it up to its edge.
  void drawMessage(int x, std::string_view text) const;
  void drawPanel() const;
  // The panel in two halves, which a run that draws only what can be seen
  // calls on their own: bringing stakes, balance and percentage up to
  // date, then drawing.
  void P_TREFFER_PRINTEN();
  void updatePanelValues();
  // The years and one player's percentage, from the stakes as the last
  // panel left them.
  void P_PROZ_ENT(int player);

  // --- Typing a partial system; saving and loading systems and tips ----------
  void P_SYSTEM_EINGEBEN();
  void P_SYS_SPEICHERN();
  void P_S_YS_STRING();
  void P_SYSTEM_LADEN();
  void P_S_YS_STRING_AUFTEILEN();
  void P_DAT_SICHERN();
  void P_ST_RING();
  void P_TIPZAHLEN_LADEN();

  // --- A player's wins and odds, the drawn numbers, the printed sheet --------
  // view: 1 the times of the wins, 2 the odds, 0 none chosen yet.
  void P_INFORMATION(int view);
  void P_IN_FO(int player, int view);
  void P_GEZOGENE_LOTTOZAHLEN();
  void P_DRUCKEN();

  // The odds of a random draw for the system as it stands.
  const DrawOdds& drawOdds() const;
  // What the window "Lotto - Verlauf" shows of the game as it stands.
  HistoryView historyView() const;

  // The steps that change what may run.
  GameFlow flow() { return {*this, *this, *this}; }

  // Shows the stop-icon message of a failed action: a file or printer
  // operation, or anything else that broke it off.
  void showFailure(const std::exception& error);

  // Threads of a "Schnell" run with random draws; 0: all the machine runs.
  int runThreads = 0;
  // The CPU level the draws are played at; every level plays the same game.
  CpuLevel cpuLevel = bestCpuLevel();

  Primitives& io;

 private:
  // The save of both text files, from the file dialog to the written file:
  // asks for the file with `mask` ("*.EXT") into `path`, adds ".EXT" to a
  // name that does not end in EXT in any case ("tipps.dat" keeps its
  // ending), and calls `write`, which writes `path`. A cancel and a failed
  // write are told to the user; after either the old file and the state in
  // memory are as they were.
  void saveFile(std::string& path, std::string_view mask, void (Lotto::*write)());

  // The two views of P_IN_FO: the draws of a player's big wins, page by
  // page, and the odds achieved in every class.
  void showWinTimes(int player);
  void showOddsOf(int player);

  // The view the menu asked for while no player was chosen: the next
  // information shows it without asking.
  int pendingView_ = 0;
  // Where the random draws come from, from the first on.
  DrawStream& drawStream();
  std::optional<DrawStream> drawStream_;
  // The odds of the system they were worked out for, which takes a while
  // for a partial system of many rows.
  struct SystemOdds {
    std::uint8_t full;
    std::int32_t numbers;
    std::int32_t rows;
    Table2<std::int32_t> places;
    DrawOdds odds;
  };
  mutable std::optional<SystemOdds> odds_;
};

// What the window "Lotto - Verlauf" shows of a game whose system has these
// odds of a random draw.
HistoryView makeHistoryView(const SystemChoice& system, const Tickets& tickets, const Results& results,
                            const DrawnNumbers& drawn, const Run& run, const DrawOdds& odds);
inline HistoryView Lotto::historyView() const { return makeHistoryView(*this, *this, *this, *this, *this, drawOdds()); }

}  // namespace lotto
