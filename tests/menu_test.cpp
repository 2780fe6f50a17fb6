/*
 * Drives lotto.P_AUSWAHL with one menu entry at a time and checks which dialogs appear and what
 * game state is left. Answers are queued with io.answer before the call, in the order the dialogs
 * ask for them, and io.takeAlerts then hands over the dialogs recorded. The fixture starts with a
 * system and typed tip numbers, where entries ask before they clear something; the test on the
 * plain Scenario has a system only, so entries act or refuse without a confirmation.
 */
#include <gtest/gtest.h>

#include "platform/cp1252_literal.h"
#include "scenario.h"

namespace lotto {
namespace {

// A full system of 6 numbers for two players whose numbers were typed.
class MenuWithTipNumbers : public Scenario {
 protected:
  MenuWithTipNumbers() {
    chooseFullSystem(6, 2);
    enterNumbers({"Anna", "Bernd"}, {{1, 2, 3, 4, 5, 6}, {7, 8, 9, 10, 11, 12}});
    // Drops what the setup itself recorded, so the exact comparisons in the tests see only the
    // dialogs of the entry under test.
    io.clearRecords();
  }
};

struct Confirmation {
  MenuEntry entry;
  const char* text;
  int defaultButton;
};

TEST_F(MenuWithTipNumbers, EntriesAskBeforeResultsAreLostAndZurueckKeepsAll) {
  const Confirmation confirmations[] = {
      {MenuEntry::kNewPlayers,
       " |   Achtung!!!  Wenn Sie die Anzahl der Spieler ändern,|  |   wird bis auf das System, alles gelöscht !!!"_cp1252,
       1},
      {MenuEntry::kEnterNumbers,
       " |   Möchten Sie wirklich neue Zahlen ?|  |   Bis auf das System wird dann alles gelöscht !!!"_cp1252, 0},
      {MenuEntry::kChooseFullSystem,
       " |   Möchten Sie wirklich ein neues System ?|  |   Tipzahlen und Ergebnisse werden gelöscht !!!"_cp1252, 0},
      {MenuEntry::kEnterSystem,
       " |   Möchten Sie wirklich ein neues System ?|  |   Tipzahlen und Ergebnisse werden gelöscht !!!"_cp1252, 0},
  };
  // The four entries run on one game without a new setup, so an entry that cleared something in
  // spite of "Zurück" would spoil the rounds after it too.
  for (const Confirmation& confirmation : confirmations) {
    SCOPED_TRACE(menuIndex(confirmation.entry));
    io.answer(2);  // "Zurück"
    lotto.P_AUSWAHL(confirmation.entry);
    EXPECT_EQ(io.takeAlerts(),
              (std::vector<Alert>{{1, confirmation.text, confirmation.defaultButton, "Neu|Zurück"_cp1252}}));
    EXPECT_EQ(lotto.C_TIPZ_GELADEN, 1);
    EXPECT_EQ(lotto.L_ANZAHL, 2);
    // Indices count from 1: this is the last number of the second player, 12 in the fixture.
    EXPECT_EQ(lotto.L_TIP_ZAHLEN(2, 6), 12);
  }
}

TEST_F(MenuWithTipNumbers, NewNumberOfPlayersKeepsTheNamesAndClearsTheTips) {
  io.answer(1);  // "Neu"
  // The order matters: the first answer goes to the confirmation, this one to the question for the
  // number of players.
  io.answer(3);  // three players
  lotto.P_AUSWAHL(MenuEntry::kNewPlayers);
  EXPECT_EQ(lotto.L_ANZAHL, 3);
  EXPECT_EQ(lotto.C_TIPZ_GELADEN, 0);
  EXPECT_EQ(lotto.L_TIP_ZAHLEN.rows(), 3);
  EXPECT_EQ(lotto.L_TIP_ZAHLEN.columns(), 6);
  // Held 1 before; the table now has a row for each of the three players and still the six columns
  // of the kept system.
  EXPECT_EQ(lotto.L_TIP_ZAHLEN(1, 1), 0);
  EXPECT_EQ(lotto.X_NAME(1), "Anna");
  EXPECT_EQ(lotto.X_NAME(2), "Bernd");
  EXPECT_EQ(drawnAt(io, 30, 401).text, "Voll - System:  6 Zahlen   /   3 Spieler      ");
}

TEST_F(MenuWithTipNumbers, NewGameAfterAGameBegunAsksFirst) {
  // Set by hand, so the test needs no draw to reach a begun game.
  lotto.C_SPIEL_BEGONNEN = 1;
  io.answer(2);  // "Zurück"
  lotto.P_AUSWAHL(MenuEntry::kNewGame);
  EXPECT_EQ(io.takeAlerts(),
            (std::vector<Alert>{{1,
                                 " |   Möchten Sie wirklich ein neues Spiel?|   Bis auf das System "_cp1252
                                 "und den Tipzahlen|    wird dann alles gelöscht !!!"_cp1252,
                                 0, "Neu|Zurück"_cp1252}}));
  EXPECT_EQ(lotto.C_SPIEL_BEGONNEN, 1);
}

TEST_F(Scenario, WithASystemButNoTipNumbersEntriesActAtOnce) {
  chooseFullSystem(8, 1);
  io.clearRecords();
  io.answer(2);  // two players, asked without a confirmation first
  lotto.P_AUSWAHL(MenuEntry::kNewPlayers);
  EXPECT_EQ(io.takeAlerts(),
            (std::vector<Alert>{{2, " |      Wieviel Spieler möchten Ihr Glück versuchen ( 1  -  4 )| "_cp1252, 0,
                                 " 1 | 2 | 3 | 4 "}}));
  EXPECT_EQ(lotto.L_ANZAHL, 2);

  io.answer(1);
  lotto.P_AUSWAHL(MenuEntry::kSaveTips);
  EXPECT_EQ(io.takeAlerts(),
            (std::vector<Alert>{
                {1, " |  Sie haben noch keine Datei mit Tippzahlen geladen,| |   oder noch keine Zahlen eingegeben!", 1,
                 "OK"}}));
  const Alert noTipNumbers{1,
                           " |  Sie haben noch keine Tipzahlen eingegeben| |                  oder noch keine Datei "
                           "mit Tipzahlen geladen!",
                           1, "OK"};
  io.answer(1);
  lotto.P_AUSWAHL(MenuEntry::kNewGame);
  EXPECT_EQ(io.takeAlerts(), (std::vector<Alert>{noTipNumbers}));
  io.answer(1);
  lotto.P_AUSWAHL(MenuEntry::kContinueGame);
  EXPECT_EQ(io.takeAlerts(), (std::vector<Alert>{noTipNumbers}));
}

// Tip numbers are there but C_SPIEL_BEGONNEN was not set, so the refusal differs from
// noTipNumbers.
TEST_F(MenuWithTipNumbers, ContinuingBeforeAGameBegunIsRefused) {
  io.answer(1);
  lotto.P_AUSWAHL(MenuEntry::kContinueGame);
  EXPECT_EQ(io.takeAlerts(), (std::vector<Alert>{{1, " Das Spiel hat noch nicht begonnen !", 1, "OK"}}));
}

}  // namespace
}  // namespace lotto
