#include <gtest/gtest.h>

#include <cstddef>
#include <limits>
#include <string>
#include <string_view>
#include <vector>

#include "platform/cp1252_literal.h"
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

// Labels padded to where "1 zu" begins on every line.
const std::string kThree = "3 er" + std::string(20, ' ');
const std::string kThreeBonus = "3 er mit Zusatzzahl" + std::string(5, ' ');
const std::string kSixSuper = "6 er mit Superzahl" + std::string(6, ' ');
constexpr std::size_t kPanelCells = 38;  // from x 170 to the panel's right outline

TEST(OddsViewLine, DrawsPerWinOrWinsPerDraw) {
  const OddsCase cases[] = {
      {0, 4, 150, "1 zu 37"},   // truncated quotient
      {0, 400, 150, "2 zu 1"},  // more wins than draws
      {0, 150, 150, "1 zu 1"},  // equal is still draws per win
      {1, 300, 150, "2 zu 1"},  // every class turns round, class 3 with bonus number too
      {6, 1, 150, "1 zu 150"}, {0, 3, 15000000000, "1 zu 5000Mio"},  // draws beyond 32 bits
  };
  const std::string labels[] = {kThree, kThreeBonus, "", "", "", "", kSixSuper};
  for (const OddsCase& c : cases)
    EXPECT_EQ(oddsViewLine(c.winClass, c.wins, c.draws, kPanelCells), labels[c.winClass] + c.line);
  EXPECT_EQ(oddsViewLine(3, 0, 150, kPanelCells), "");  // a class without wins stays empty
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
  EXPECT_EQ(line.text, "4 er" + std::string(20, ' ') + "1 zu 10");
  EXPECT_EQ(line.foreground, kDarkRed);
  EXPECT_FALSE(io.textAt(170, 120));  // no class 3 wins: its line stays empty
  EXPECT_EQ(drawnAt(io, 170, 40).text, "Information für Bernd"_cp1252);
  EXPECT_EQ(drawnAt(io, 170, 60).text, "bei 6 Zahlen.");
  EXPECT_EQ(io.SAVE_AREA(0, 0, kCanvasWidth - 1, kCanvasHeight - 1).pixels, before.pixels);
}

// The same wins in every class over so many draws, and the odds each line
// ends with.
struct OddsLayoutCase {
  Count wins;
  std::int64_t draws;
  const char* odds;
};

// In the monospace font every line of the view keeps inside the panel, its
// odds in one column whatever their length and form.
TEST_F(Information, OddsStandInOneColumnInsideThePanel) {
  constexpr Count kMost = std::numeric_limits<Count>::max();
  const OddsLayoutCase cases[] = {
      {4, 150, "1 zu 37"},
      {1, 999'999'999, "1 zu 999999999"},      // the longest number in digits
      {1, 3'000'000'000, "1 zu 3000Mio"},      // then in millions
      {1, 999'999'999'999, "1 zu 999999Mio"},  // as many as fit
      {1, kMost, "1 zu 9223Brd"},              // 19 digits of draws
      {400, 150, "2 zu 1"},                    // wins per draw
      {kMost, 1, "9223Brd zu 1"},
  };
  const std::string_view names[] = {"3 er", "3 er mit Zusatzzahl", "4 er", "5 er", "5 er mit Zusatzzahl",
                                    "6 er", "6 er mit Superzahl"};
  int column = 0;  // the x of the odds, the same on every line
  for (const OddsLayoutCase& c : cases) {
    SCOPED_TRACE(c.odds);
    const std::string_view odds = c.odds;
    lotto.L_ZIEHUNG = c.draws;
    winEveryClass(1, c.wins);
    io.clearRecords();
    io.click(300, 300);
    lotto.P_IN_FO(1, 2);  // the view without the screen put back after it
    for (int line = 0; line < 7; ++line) {
      const int y = 120 + 20 * line;
      const std::string text = drawnAt(io, 170, y).text;
      const std::string_view name = names[line];
      ASSERT_TRUE(text.starts_with(name) && text.ends_with(odds)) << text;
      // Blanks only between the name and the odds, one at least.
      const std::size_t at = text.size() - odds.size();
      EXPECT_GT(at, name.size()) << text;
      EXPECT_EQ(text.find_first_not_of(' ', name.size()), at) << text;
      const int x = 170 + kCellWidth * static_cast<int>(at);
      if (column == 0) column = x;
      EXPECT_EQ(x, column) << text;
      EXPECT_LT(170 + kCellWidth * static_cast<int>(text.size()) - 1, 440) << text;
      EXPECT_EQ(io.screenText(x, y, static_cast<int>(odds.size())), odds);
      EXPECT_EQ(io.canvas().pixel(440, y + 8), kBlack);  // the panel's outline
    }
  }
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
