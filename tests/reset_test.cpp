/*
 * Checks the two routines that clear the game's state, on the started program that Scenario
 * provides. P_V_AR_LOESCHEN() empties the results and keeps what the user entered, while
 * P_TIPZAHLEN_LOESCHEN() makes the tip arrays anew in the size that players and system call for.
 * The tests write the state's fields directly where no menu journey is needed.
 */
#include <gtest/gtest.h>

#include <utility>

#include "scenario.h"

namespace lotto {
namespace {

using Reset = Scenario;

TEST_F(Reset, ClearsTheResultsAndLeavesTheRestAlone) {
  chooseFullSystem(8, 3);
  enterNumbers({"A", "B", "C"}, {{1, 2, 3, 4, 5, 6, 7, 8}, {1, 2, 3, 4, 5, 6, 7, 8}, {1, 2, 3, 4, 5, 6, 7, 8}});
  lotto.L_DREI(2) = 5;
  // The last row and column of this history, so that clearing which stops short of the end is
  // noticed.
  lotto.L_SECHSERS(4, 100) = 9;
  lotto.D_GEWINN(1) = 10;
  lotto.L_GEZ_LOTTO_ZAHLEN(49) = 7;
  lotto.L_ZIEHUNG = 52;
  lotto.C_SPIEL_BEGONNEN = 1;
  lotto.L_LOTTO_ZAHL(7) = 33;
  lotto.L_SUPERZAHL = 4;
  lotto.L_SCHNELL = 2;
  lotto.D_S_YSTEM = 35;

  lotto.P_V_AR_LOESCHEN();
  // Copies only the GameState part of the program, as a snapshot that the second clearing cannot
  // touch.
  const GameState once = lotto;
  lotto.P_V_AR_LOESCHEN();
  EXPECT_EQ(lotto.L_DREI, once.L_DREI);  // twice leaves what once left
  EXPECT_EQ(lotto.L_SECHSERS, once.L_SECHSERS);

  EXPECT_EQ(lotto.L_DREI(2), 0);
  EXPECT_EQ(lotto.L_SECHSERS(4, 100), 0);
  // The histories empty at their capacities.
  for (const auto& [history, capacity] : {std::pair{&lotto.L_FUENFER, 10000}, std::pair{&lotto.L_FUENFERZ, 10000},
                                          std::pair{&lotto.L_SECHSER, 1000}, std::pair{&lotto.L_SECHSERS, 100}}) {
    EXPECT_EQ(history->rows(), 4);
    EXPECT_EQ(history->columns(), capacity);
  }
  EXPECT_EQ(lotto.D_GEWINN(1), 0.0);
  EXPECT_EQ(lotto.L_GEZ_LOTTO_ZAHLEN(49), 0);
  EXPECT_EQ(lotto.L_ZIEHUNG, 0);
  EXPECT_EQ(lotto.C_SPIEL_BEGONNEN, 0);
  // Left alone: the last draw, the system, the players, the tips, the settings.
  EXPECT_EQ(lotto.L_LOTTO_ZAHL(7), 33);
  EXPECT_EQ(lotto.L_SUPERZAHL, 4);
  EXPECT_EQ(lotto.L_SCHNELL, 2);
  EXPECT_EQ(lotto.D_S_YSTEM, 35);
  EXPECT_EQ(lotto.L_MENGE_SY_ZAHLEN, 8);
  EXPECT_EQ(lotto.L_ANZAHL, 3);
  EXPECT_EQ(lotto.X_NAME(3), "C");
  EXPECT_EQ(lotto.L_TIP_ZAHLEN(3, 8), 8);
  EXPECT_EQ(lotto.C_TIPZ_GELADEN, 1);
  EXPECT_EQ(lotto.C_TON, 1);
}

TEST_F(Reset, TipNumbersAreMadeAnewForPlayersByPositions) {
  lotto.L_ANZAHL = 3;
  lotto.L_MENGE_SY_ZAHLEN = 8;
  lotto.C_TIPZ_GELADEN = 1;
  lotto.X_NAME(1) = "Anna";
  lotto.P_TIPZAHLEN_LOESCHEN();
  // Three players by eight numbers; the size comes from the two fields set above, without a menu
  // choice.
  EXPECT_EQ(lotto.L_TIP_ZAHLEN.rows() * lotto.L_TIP_ZAHLEN.columns(), 24);
  EXPECT_EQ(lotto.X_TIP_ZAHLEN.rows() * lotto.X_TIP_ZAHLEN.columns(), 24);
  for (int p = 1; p <= 3; ++p)
    for (int m = 1; m <= 8; ++m) EXPECT_EQ(lotto.L_TIP_ZAHLEN(p, m), 0);
  EXPECT_EQ(lotto.C_TIPZ_GELADEN, 1);  // its callers set the flag
  EXPECT_EQ(lotto.X_NAME(1), "Anna");
}

// Nothing has been chosen after the start, so the arrays come out with no elements, and the call
// must cope with that.
TEST_F(Reset, TipArraysWithoutPlayersOrSystemAreEmpty) {
  lotto.P_TIPZAHLEN_LOESCHEN();
  EXPECT_EQ(lotto.L_TIP_ZAHLEN.rows() * lotto.L_TIP_ZAHLEN.columns(), 0);
}

}  // namespace
}  // namespace lotto
