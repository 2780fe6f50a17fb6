#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "reports/odds_lines.h"
#include "scenario.h"

namespace lotto {
namespace {

struct OddsCase {
  int winClass;
  Count wins;
  std::int32_t draws;
  const char* line;
};

// Labels padded to where "1 zu" begins.
const std::string kThree = "3 er" + std::string(30, ' ');
const std::string kThreeBonus = "3 er mit Zusatzzahl" + std::string(5, ' ');
const std::string kSixSuper = "6 er mit Superzahl" + std::string(8, ' ');

TEST(OddsViewLine, DrawsPerWinOrWinsPerDraw) {
  const OddsCase cases[] = {
      {0, 4, 150, "1 zu 37"},   // truncated quotient
      {0, 400, 150, "2 zu 1"},  // more wins than draws
      {0, 150, 150, "1 zu 1"},  // equal is still draws per win
      {1, 300, 150, "2 zu 1"},  // every class switches, not only class 3 ("1 zu 0" before)
      {6, 1, 150, "1 zu 150"},
  };
  const std::string labels[] = {kThree, kThreeBonus, "", "", "", "", kSixSuper};
  for (const OddsCase& c : cases) EXPECT_EQ(oddsViewLine(c.winClass, c.wins, c.draws), labels[c.winClass] + c.line);
  EXPECT_EQ(oddsViewLine(3, 0, 150), "");  // a class without wins stays empty
}

// A game of one or two players whose wins are set directly.
class Information : public Scenario {
 protected:
  Information() {
    chooseFullSystem(6, 2);
    enterNumbers({"Anna", "Bernd"}, {{1, 2, 3, 4, 5, 6}, {7, 8, 9, 10, 11, 12}});
    lotto.C_SPIEL_BEGONNEN = 1;
    lotto.L_ZIEHUNG = 30;
    io.clearRecords();
  }
};

TEST_F(Information, RefusedBeforeAGameAndWithoutWins) {
  lotto.C_SPIEL_BEGONNEN = 0;
  io.answer(1);
  lotto.P_AUSWAHL(kWins);
  lotto.C_SPIEL_BEGONNEN = 1;
  io.click(400, 35);  // player 3's name, but only two play
  io.click(50, 35);
  io.answer(1);
  lotto.P_AUSWAHL(kOdds);
  const auto alerts = io.takeAlerts();
  ASSERT_EQ(alerts.size(), 2u);
  EXPECT_EQ(alerts[0].text, " Das Spiel hat noch nicht begonnen !");
  EXPECT_EQ(alerts[1].text, " Tut mir Leid, noch keine Gewinne !");
  EXPECT_EQ(lotto.L_I, 0);
}

TEST_F(Information, OddsOpenForAnyClassAndTheScreenComesBack) {
  lotto.L_VIER(2) = 3;
  lotto.P_TREFFER_PRINTEN();
  const Picture before = io.SAVE_AREA(0, 0, kCanvasWidth - 1, kCanvasHeight - 1);
  io.click(200, 35);
  io.click(300, 300);  // closes the view
  lotto.P_AUSWAHL(kOdds);
  EXPECT_TRUE(io.alerts().empty());
  const auto line = io.textAt(170, 160);
  ASSERT_TRUE(line);
  EXPECT_EQ(line->text, "4 er" + std::string(30, ' ') + "1 zu 10");
  EXPECT_EQ(line->foreground, kDarkRed);
  EXPECT_FALSE(io.textAt(170, 120));  // no class 3 wins: its line stays empty
  EXPECT_EQ(io.textAt(170, 40)->text, "Information für Bernd");
  EXPECT_EQ(io.textAt(170, 60)->text, "bei 6 Zahlen.");
  EXPECT_EQ(io.SAVE_AREA(0, 0, kCanvasWidth - 1, kCanvasHeight - 1).pixels, before.pixels);
}

TEST_F(Information, RightButtonLeavesWithoutAView) {
  lotto.L_SECHS(1) = 1;
  io.click(300, 300, 2);
  lotto.P_AUSWAHL(kWins);
  EXPECT_TRUE(io.takeAlerts().empty());
  EXPECT_EQ(lotto.L_I, 1);  // the request stays for the next information mode
  EXPECT_NE(io.screenText(340, 8, 5), "Info:");
}

}  // namespace
}  // namespace lotto
