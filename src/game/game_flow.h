// GameFlow: the state table of the game. Four flags decide what may run: a
// system is defined (C_SYS_EINGABE) and is a full one (C_VOLL_SYS), every
// player's tip numbers are there (C_TIPZ_GELADEN), a game has begun
// (C_SPIEL_BEGONNEN). They live in the groups they belong to and are read
// there; only these transitions write them, each a step a user takes, and
// the draw counter L_ZIEHUNG with them where a step starts the count anew
// (the run counts it on):
//
//   transition        C_SYS_EINGABE C_VOLL_SYS C_TIPZ_GELADEN C_SPIEL_BEGONNEN L_ZIEHUNG
//   fullSystemChosen                1
//   systemDefined     1             full       0
//   playersChosen                              0              0                0
//   tipsEntered                                1
//   tipsRefused                                0
//   gameStarted                                               1
//   resultsCleared                                            0                0
#pragma once

#include "game/game_state.h"

namespace lotto {

class GameFlow {
 public:
  GameFlow(SystemChoice& system, Tickets& tickets, Run& run) : system_(system), tickets_(tickets), run_(run) {}

  // The menu's choice of a full system: the frames drawn while its size and
  // the players are asked show it as one.
  void fullSystemChosen() { system_.C_VOLL_SYS = 1; }
  // A full system chosen, or a partial one entered or loaded; the tip
  // numbers of the system before no longer fit it.
  void systemDefined(bool full) {
    system_.C_SYS_EINGABE = 1;
    system_.C_VOLL_SYS = full ? 1 : 0;
    tickets_.C_TIPZ_GELADEN = 0;
  }
  // A new number of players: no tip numbers, no game.
  void playersChosen() {
    tickets_.C_TIPZ_GELADEN = 0;
    run_.C_SPIEL_BEGONNEN = 0;
    run_.L_ZIEHUNG = 0;
  }
  // Every player's tip numbers typed, or loaded from a file.
  void tipsEntered() { tickets_.C_TIPZ_GELADEN = 1; }
  // A tip file that does not fit the players or the system.
  void tipsRefused() { tickets_.C_TIPZ_GELADEN = 0; }
  void gameStarted() { run_.C_SPIEL_BEGONNEN = 1; }
  // The results of a game cleared: none has begun, no draw is played.
  void resultsCleared() {
    run_.C_SPIEL_BEGONNEN = 0;
    run_.L_ZIEHUNG = 0;
  }

 private:
  SystemChoice& system_;
  Tickets& tickets_;
  Run& run_;
};

}  // namespace lotto
