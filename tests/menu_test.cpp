#include <gtest/gtest.h>

#include "scenario.h"

namespace lotto {
namespace {

// A full system of 6 numbers for two players whose numbers were typed.
class MenuWithTipNumbers : public Scenario {
 protected:
  MenuWithTipNumbers() {
    chooseFullSystem(6, 2);
    enterNumbers({"Anna", "Bernd"}, {{1, 2, 3, 4, 5, 6}, {7, 8, 9, 10, 11, 12}});
    io.clearRecords();
  }
};

struct Confirmation {
  int entry;
  const char* text;
  int defaultButton;
};

TEST_F(MenuWithTipNumbers, EntriesAskBeforeResultsAreLostAndZurueckKeepsAll) {
  const Confirmation confirmations[] = {
      {kNewPlayers,
       " |   Achtung!!!  Wenn Sie die Anzahl der Spieler ändern,|  |   wird bis auf das System, alles gelöscht !!!", 1},
      {kEnterNumbers, " |   Möchten Sie wirklich neue Zahlen ?|  |   Bis auf das System wird dann alles gelöscht !!!",
       0},
      {kChooseFullSystem,
       " |   Möchten Sie wirklich ein neues System ?|  |   Tipzahlen und Ergebnisse werden gelöscht !!!", 0},
      {kEnterSystem, " |   Möchten Sie wirklich ein neues System ?|  |   Tipzahlen und Ergebnisse werden gelöscht !!!",
       0},
  };
  for (const Confirmation& confirmation : confirmations) {
    SCOPED_TRACE(confirmation.entry);
    io.answer(2);  // "Zurück"
    lotto.P_AUSWAHL(confirmation.entry);
    const auto alerts = io.takeAlerts();
    ASSERT_EQ(alerts.size(), 1u);
    EXPECT_EQ(alerts[0].icon, 1);
    EXPECT_EQ(alerts[0].text, confirmation.text);
    EXPECT_EQ(alerts[0].defaultButton, confirmation.defaultButton);
    EXPECT_EQ(alerts[0].buttons, "Neu|Zurück");
    EXPECT_EQ(lotto.C_W, 2);
    EXPECT_EQ(lotto.C_TIPZ_GELADEN, 1);
    EXPECT_EQ(lotto.L_ANZAHL, 2);
    EXPECT_EQ(lotto.L_TIP_ZAHLEN(2, 6), 12);
  }
}

TEST_F(MenuWithTipNumbers, NewNumberOfPlayersKeepsTheNamesAndClearsTheTips) {
  io.answer(1);  // "Neu"
  io.answer(3);  // three players
  lotto.P_AUSWAHL(kNewPlayers);
  EXPECT_EQ(lotto.L_ANZAHL, 3);
  EXPECT_EQ(lotto.X_ANZAHL, "3");
  EXPECT_EQ(lotto.C_TIPZ_GELADEN, 0);
  EXPECT_EQ(lotto.L_TIP_ZAHLEN.rows(), 3);
  EXPECT_EQ(lotto.L_TIP_ZAHLEN.columns(), 6);
  EXPECT_EQ(lotto.L_TIP_ZAHLEN(1, 1), 0);
  EXPECT_EQ(lotto.X_NAME(1), "Anna");
  EXPECT_EQ(lotto.X_NAME(2), "Bernd");
  EXPECT_EQ(io.textAt(30, 401)->text, "Voll - System:  6 Zahlen   /   3 Spieler      ");
}

TEST_F(MenuWithTipNumbers, NewGameAfterAGameBegunAsksFirst) {
  lotto.C_SPIEL_BEGONNEN = 1;
  io.answer(2);  // "Zurück"
  lotto.P_AUSWAHL(kNewGame);
  const auto alerts = io.takeAlerts();
  ASSERT_EQ(alerts.size(), 1u);
  EXPECT_EQ(alerts[0].text,
            " |   Möchten Sie wirklich ein neues Spiel?|   Bis auf das System und den Tipzahlen|    wird dann alles "
            "gelöscht !!!");
  EXPECT_EQ(alerts[0].defaultButton, 0);
  EXPECT_EQ(lotto.C_SPIEL_BEGONNEN, 1);
}

TEST_F(Scenario, WithASystemButNoTipNumbersEntriesActAtOnce) {
  chooseFullSystem(8, 1);
  io.clearRecords();
  io.answer(2);  // two players, asked without a confirmation first
  lotto.P_AUSWAHL(kNewPlayers);
  const auto alerts = io.takeAlerts();
  ASSERT_EQ(alerts.size(), 1u);
  EXPECT_EQ(alerts[0].buttons, " 1 | 2 | 3 | 4 ");
  EXPECT_EQ(lotto.L_ANZAHL, 2);

  io.answer(1);
  lotto.P_AUSWAHL(kSaveTips);
  EXPECT_EQ(io.takeAlerts()[0].text,
            " |  Sie haben noch keine Datei mit Tippzahlen geladen,| |   oder noch keine Zahlen eingegeben!");
  io.answer(1);
  lotto.P_AUSWAHL(kNewGame);
  EXPECT_EQ(io.takeAlerts()[0].text,
            " |  Sie haben noch keine Tipzahlen eingegeben| |                  oder noch keine Datei mit Tipzahlen "
            "geladen!");
  io.answer(1);
  lotto.P_AUSWAHL(kContinueGame);
  EXPECT_EQ(io.takeAlerts()[0].buttons, "OK");
}

TEST_F(MenuWithTipNumbers, ContinuingBeforeAGameBegunIsRefused) {
  io.answer(1);
  lotto.P_AUSWAHL(kContinueGame);
  const auto alerts = io.takeAlerts();
  ASSERT_EQ(alerts.size(), 1u);
  EXPECT_EQ(alerts[0].text, " Das Spiel hat noch nicht begonnen !");
  EXPECT_EQ(alerts[0].buttons, "OK");
}

}  // namespace
}  // namespace lotto
