// Lotto: the program. It is the game state, and its member functions are the
// procedures of the game under their own names; they take no arguments and
// talk to each other through the state, and to the machine through
// Primitives. Each is defined in the folder of its subsystem.
#pragma once

#include <memory>

#include "game/game_state.h"
#include "platform/primitives.h"

namespace lotto {

class PlatformError;
struct DrawStream;

class Lotto : public GameState {
 public:
  explicit Lotto(Primitives& io);
  ~Lotto();
  Lotto(const Lotto&) = delete;
  Lotto& operator=(const Lotto&) = delete;

  // Start-up, then menu choices until the program ends; returns the exit code.
  int run();

  // --- Start-up and main menu ---------------------------------------------
  void startUp();
  void P_M_ENUE();
  void P_AUSWAHL(int index);
  [[noreturn]] void P_ENDE();

  // --- Title picture, frame and read-me -------------------------------------
  void P_TITEL();
  void P_GR_BOX();
  void P_MAUS();
  void P_MERK_SCHIRM1();
  void P_LIESMICH();

  // --- Game state and reset -------------------------------------------------
  void P_V_AR_LOESCHEN();
  void P_TIPZAHLEN_LOESCHEN();

  // --- Players, full system and tip entry -----------------------------------
  void P_EINGABE();
  void P_WAHL_1();
  void P_NEUE_ZAHLEN();

  // --- Game run and period selection ----------------------------------------
  void P_WIE_LANGE();
  void P_ZEITEINGABE();
  void P_SPIELEN();

  // --- Drawing the numbers ----------------------------------------------------
  void P_ZAHLEN_ZIEHEN();
  void P_ZAHLEN_EINGABE();

  // --- Hit evaluation -----------------------------------------------------------
  void P_ZAHLEN_VERGLEICHEN();
  void P_AUSWERTUNG();
  void P_ZUSATZ_ZAHL();

  // --- Prizes and winnings --------------------------------------------------------
  void P_GEWINN_BERECHNUNG();
  void P_PFEIFE_FUENF();
  void P_PFEIFE_FUENFZ();
  void P_PFEIFE_SECHS();
  void P_PFEIFE_SECHSSZ();

  // --- Costs and balance ------------------------------------------------------------
  void P_AUSGABEN_BERECHNUNG();

  // --- Game screen and hit statistics panel ---------------------------------------
  void P_B_OXEN();
  void P_BILDSCHIRM();
  // A message in the field at the top right, filling it up to its edge.
  void drawMessage(int x, std::string_view text);
  void P_TREFFER_PRINTEN();
  void P_PROZ_ENT();
  // P_TREFFER_PRINTEN in two halves, for a run that draws only what can be
  // seen: bringing stakes, balance and percentage up to date, then drawing.
  void updatePanelValues();
  void drawPanel();

  // --- Partial systems and the two files -------------------------------------------
  void P_SYSTEM_EINGEBEN();
  void P_SYS_SPEICHERN();
  void P_S_YS_STRING();
  void P_SYSTEM_LADEN();
  void P_S_YS_STRING_AUFTEILEN();
  void P_DAT_SICHERN();
  void P_ST_RING();
  void P_TIPZAHLEN_LADEN();

  // --- Information and reports -------------------------------------------------------
  void P_INFORMATION();
  void P_IN_FO();
  void P_GEZOGENE_LOTTOZAHLEN();
  void P_DRUCKEN();

  // Shows the stop-icon message of a failed file or printer operation.
  void showFailure(const PlatformError& error);

  // Threads of a "Schnell" run with random draws; 0: all the machine runs.
  int runThreads = 0;

  Primitives& io;

 private:
  // Where the random draws come from, from the first on.
  DrawStream& drawStream();
  std::unique_ptr<DrawStream> drawStream_;
};

}  // namespace lotto
