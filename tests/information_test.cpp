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
  std::int64_t draws;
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
      {1, 300, 150, "2 zu 1"},  // every class turns round, class 3 with bonus number too
      {6, 1, 150, "1 zu 150"}, {0, 3, 15000000000, "1 zu 5000000000"},  // draws beyond 32 bits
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
  lotto.P_AUSWAHL(MenuEntry::kWins);
  lotto.C_SPIEL_BEGONNEN = 1;
  io.click(400, 35);  // player 3's name, but only two play
  io.click(50, 35);
  io.answer(1);
  lotto.P_AUSWAHL(MenuEntry::kOdds);
  EXPECT_EQ(io.takeAlerts(), (std::vector<Alert>{{1, " Das Spiel hat noch nicht begonnen !", 1, "OK"},
                                                 {1, " Tut mir Leid, noch keine Gewinne !", 1, "OK"}}));
}

TEST_F(Information, OddsOpenForAnyClassAndTheScreenComesBack) {
  lotto.L_VIER(2) = 3;
  lotto.P_TREFFER_PRINTEN();
  const Picture before = io.SAVE_AREA(0, 0, kCanvasWidth - 1, kCanvasHeight - 1);
  io.click(200, 35);
  io.click(300, 300);  // closes the view
  lotto.P_AUSWAHL(MenuEntry::kOdds);
  EXPECT_TRUE(io.alerts().empty());
  const auto line = drawnAt(io, 170, 160);
  EXPECT_EQ(line.text, "4 er" + std::string(30, ' ') + "1 zu 10");
  EXPECT_EQ(line.foreground, kDarkRed);
  EXPECT_FALSE(io.textAt(170, 120));  // no class 3 wins: its line stays empty
  EXPECT_EQ(drawnAt(io, 170, 40).text, "Information für Bernd");
  EXPECT_EQ(drawnAt(io, 170, 60).text, "bei 6 Zahlen.");
  EXPECT_EQ(io.SAVE_AREA(0, 0, kCanvasWidth - 1, kCanvasHeight - 1).pixels, before.pixels);
}

TEST_F(Information, AWinBeyond32BitsOfDrawsShowsItsFullYear) {
  lotto.L_ZIEHUNG = 3000000000100;
  lotto.L_SECHS(1) = 1;
  lotto.L_SECHSER(1, 1) = 3000000000012;
  io.click(50, 35);
  io.answer(2);  // "6 er"
  io.click(300, 300);
  lotto.P_AUSWAHL(MenuEntry::kWins);
  EXPECT_TRUE(io.scriptDone());
  EXPECT_EQ(drawnAt(io, 170, 86).text, "Im 57692307692 ten Jahr.");
}

TEST_F(Information, RightButtonLeavesWithoutAView) {
  lotto.L_SECHS(1) = 1;
  io.click(300, 300, 2);
  lotto.P_AUSWAHL(MenuEntry::kWins);
  EXPECT_TRUE(io.takeAlerts().empty());
  EXPECT_NE(io.screenText(340, 8, 5), "Info:");
  // The request stays: the next information shows the wins without asking.
  io.click(50, 35);
  io.answer(2);  // "6 er"
  io.click(300, 300);
  lotto.P_INFORMATION(0);
  EXPECT_TRUE(io.scriptDone());
  const std::vector<Alert> alerts = io.takeAlerts();
  ASSERT_EQ(alerts.size(), 1u);
  EXPECT_EQ(alerts[0].buttons, "5 er m.Zz.|6 er| 6 er m.SZ");  // the history's choice, not the view's
  EXPECT_EQ(drawnAt(io, 170, 60).text, "Sechser");
}

}  // namespace
}  // namespace lotto
