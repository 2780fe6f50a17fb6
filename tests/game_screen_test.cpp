/*
 * Sets up players and their numbers, puts counts and sums straight into the game's fields, has the
 * panel redrawn and compares the result at fixed pixel positions. Two views are checked: the
 * record of drawn texts, which grows until it is cleared, and the canvas, which shows what is
 * still visible after later drawing. The panel multiplies the stake of one draw by the draw
 * counter, so the tests that check money calculate that stake before drawing. The last test leaves
 * the screen out and checks the stake alone.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <limits>
#include <string>
#include <vector>

#include "platform/text_rules.h"
#include "scenario.h"

namespace lotto {
namespace {

class GameScreen : public Scenario {
 protected:
  void fourPlayersOnThirteen() {
    chooseFullSystem(13, 4);
    std::vector<std::vector<int>> numbers(4);
    for (int p = 0; p < 4; ++p)
      for (int k = 1; k <= 13; ++k) numbers[static_cast<std::size_t>(p)].push_back(49 - k - p);
    // Replaces 48 and 47 of player 1's run from 48 down to 36, so the thirteen numbers stay
    // distinct. The other runs each start one lower, and player 4's ends at 33.
    numbers[0][0] = 31;
    numbers[0][1] = 4;
    enterNumbers({"Alexandra1", "Bernd", "Carla", "Dieter"}, numbers);
  }
};

TEST_F(GameScreen, OnePlayerLabelsOnlyTheFirstColumn) {
  chooseFullSystem(6, 1);
  enterNumbers({"Anna"}, {{31, 4, 17, 22, 9, 48}});
  EXPECT_EQ(drawnAt(io, 15, 30).text, "Anna");
  EXPECT_EQ(drawnAt(io, 15, 30).foreground, kDarkRed);
  // Columns are 155 pixels apart: a second name would stand at 15 + 155 = 170, a second label at
  // 20 + 155 = 175.
  EXPECT_FALSE(io.textAt(170, 30));
  EXPECT_FALSE(io.textAt(175, 175));
  EXPECT_EQ(io.screenText(20, 175, 10), "      3 er");
  EXPECT_EQ(io.screenText(20, 271, 10), "6 er m. Sz");
  EXPECT_EQ(drawnAt(io, 20, 292).foreground, kRed);
  // Numbers in the order typed, 19 pixels apart, in dark blue.
  EXPECT_EQ(drawnAt(io, 13, 45).text, "31");
  EXPECT_EQ(drawnAt(io, 32, 45).text, "4");
  EXPECT_EQ(drawnAt(io, 108, 45).text, "48");
  EXPECT_EQ(drawnAt(io, 108, 45).foreground, kDarkBlue);
  // The fourth column is an empty box.
  EXPECT_EQ(io.screenText(485, 175, 10), "          ");
  // The corner of the fourth result box: its outline is drawn although no fourth player takes
  // part.
  EXPECT_EQ(io.canvas().pixel(466, 157), kBlack);
}

TEST_F(GameScreen, FourPlayersAndThirteenNumbersFillEveryColumn) {
  fourPlayersOnThirteen();
  const char* labels[] = {"      3 er", "3 er m. Zz", "      4 er", "      5 er",
                          "5 er m. Zz", "      6 er", "6 er m. Sz"};
  for (int p = 0; p < 4; ++p) {
    SCOPED_TRACE(p);
    const int o = 155 * p;
    for (int row = 0; row < 7; ++row) EXPECT_EQ(drawnAt(io, o + 20, 175 + 16 * row).text, labels[row]);
    EXPECT_EQ(drawnAt(io, o + 20, 292).text, "Gewinn:");
    EXPECT_EQ(drawnAt(io, o + 20, 324).text, "Kosten:");
    EXPECT_EQ(drawnAt(io, o + 20, 356).text, "Saldo:");
    // Seven numbers fill the first line, so the thirteenth is the sixth of the second, at 13 + 19
    // * 5 = 108 in player 1's column.
    EXPECT_EQ(drawnAt(io, o + 13 + 19 * 5, 60).text, std::to_string(lotto.L_TIP_ZAHLEN(p + 1, 13)));
    EXPECT_FALSE(io.textAt(o + 13 + 19 * 6, 60));  // six numbers on the second line
  }
  EXPECT_EQ(io.screenText(15, 30, 10), "Alexandra1");
  EXPECT_EQ(io.screenText(480, 30, 6), "Dieter");
  EXPECT_EQ(io.screenText(30, 401, 47), "Voll - System:  13 Zahlen   /   4 Spieler      ");
}

TEST_F(GameScreen, StatusLineNamesNoSystemAndPartialSystems) {
  lotto.P_B_OXEN();
  EXPECT_EQ(drawnAt(io, 30, 401).text, "Noch keinSystem geladen :  ");
  lotto.C_SYS_EINGABE = 1;
  lotto.C_VOLL_SYS = 0;
  lotto.L_MENGE_SY_ZAHLEN = 10;
  lotto.L_SYS_REIHEN = 14;
  lotto.L_ANZAHL = 2;
  lotto.P_B_OXEN();
  // Both status lines are drawn at the same spot with no clearing between, so this check needs
  // drawnAt to give the newest text there.
  EXPECT_EQ(drawnAt(io, 30, 401).text, "System:  10 Zahlen   /   14 Reihen  /  2 Spieler      ");
}

TEST_F(GameScreen, FrameAndBoxesHaveTheirColours) {
  lotto.P_B_OXEN();
  const Canvas& c = io.canvas();
  EXPECT_EQ(c.pixel(1, 200), kBlack);  // outer outline, width 3
  EXPECT_EQ(c.pixel(3, 200), kBlack);
  EXPECT_EQ(c.pixel(4, 200), kDarkBlue);  // the patterned field's outline
  EXPECT_EQ(c.pixel(6, 16), kDarkBlue);   // the draw counter field, width 2
  EXPECT_EQ(c.pixel(7, 16), kDarkBlue);
  EXPECT_EQ(c.pixel(8, 16), kLightGrey);
  EXPECT_EQ(c.pixel(7, 100), kBlack);  // tip box of player 1
  EXPECT_EQ(c.pixel(100, 100), kLightGrey);
  // Column 157 is the single pixel column between the boxes ending at 156 and starting at 158. The
  // pattern has two colours, and either may fall on this pixel.
  EXPECT_EQ(c.pixel(157, 100) == kLightGrey || c.pixel(157, 100) == kDarkBlue, true);  // the pattern between boxes
  // Drawing the boxes must leave black as the drawing colour, whatever colours it used on the way.
  EXPECT_EQ(io.canvas().foreground(), kBlack);
}

// Every text of the game screen and of the number entry lies inside the box
// it belongs to with the font in use.
TEST_F(GameScreen, EveryTextStaysInsideItsBox) {
  struct Box {
    int x1, y1, x2, y2;
  };
  const Box boxes[] = {{7, 28, 156, 155},   {7, 157, 156, 392},   {158, 28, 312, 155}, {158, 157, 312, 392},
                       {314, 28, 464, 155}, {314, 157, 464, 392}, {466, 28, 616, 155}, {466, 157, 616, 392},
                       {7, 394, 616, 420},  {6, 6, 312, 26},      {314, 6, 618, 26},   {80, 70, 550, 135},
                       {80, 140, 550, 370}};
  fourPlayersOnThirteen();
  lotto.L_ZIEHUNG = 99999;
  // Set directly to the stake of thirteen numbers. With 99999 draws the costs are 214,497,855,
  // which gives long cost and balance lines beside the twelve-digit winnings.
  lotto.D_S_YSTEM = 2145;
  for (int p = 1; p <= 4; ++p) {
    lotto.L_DREI(p) = 999999;
    lotto.D_GEWINN(p) = 123456789012.0;
  }
  lotto.P_TREFFER_PRINTEN();
  // The records are not cleared after the setup, so the texts of the number entry are checked
  // along with the panel's.
  for (const auto& text : io.texts()) {
    const int right = text.x + kCellWidth * static_cast<int>(text.text.size()) - 1;
    const int bottom = text.y + kCellHeight - 1;
    // One box must hold the whole text. The comparisons are strict, so touching an outline fails,
    // and so does a text that starts in one box and ends in the next.
    bool inside = false;
    for (const Box& box : boxes)
      inside = inside || (text.x > box.x1 && right < box.x2 && text.y > box.y1 && bottom < box.y2);
    EXPECT_TRUE(inside) << '"' << text.text << "\" at " << text.x << ", " << text.y;
  }
}

TEST_F(GameScreen, PanelShowsCountersAndMoney) {
  chooseFullSystem(6, 2);
  enterNumbers({"A", "B"}, {{1, 2, 3, 4, 5, 6}, {1, 2, 3, 4, 5, 6}});
  // Gives the stake of 1.25 for six numbers; 52 draws then cost 65, and winnings of 10 leave -55
  // and 10 / 0.65 = 15.38, cut to 15%.
  lotto.P_AUSGABEN_BERECHNUNG();
  lotto.L_ZIEHUNG = 52;
  lotto.D_GEWINN(1) = 10;
  lotto.L_DREI(1) = 1;
  lotto.L_VIER(2) = 1234;
  lotto.P_TREFFER_PRINTEN();
  EXPECT_EQ(io.screenText(98, 176, 7), "      1");
  EXPECT_EQ(io.screenText(98, 192, 7), "      0");
  EXPECT_EQ(io.screenText(252, 208, 7), "  1,234");
  EXPECT_EQ(io.screenText(20, 308, 6), "10 DM ");
  EXPECT_EQ(io.screenText(20, 340, 6), "65 DM ");
  EXPECT_EQ(io.screenText(20, 373, 7), "-55 DM ");
  EXPECT_EQ(io.screenText(80, 292, 4), "15% ");
  EXPECT_EQ(io.screenText(235, 292, 3), "0% ");
  EXPECT_EQ(io.screenText(178, 373, 7), "-65 DM ");
  EXPECT_DOUBLE_EQ(lotto.D_KOSTEN(2), 65.0);
  EXPECT_DOUBLE_EQ(lotto.D_SALDO(1), -55.0);
  // The field is shared by the players and must end at player 1's 15, not at player 2's 0.
  EXPECT_EQ(lotto.L_PROZENT, 15);
  EXPECT_FALSE(io.textAt(406, 176));  // players who take no part stay empty
}

// The winnings of 33 are exactly 240% of 11 * 1.25 = 13.75. Dividing the stakes by 100 first gives
// 0.1375, which a double cannot hold exactly; the quotient lands just below 240 and is cut to 239.
// Multiplying the winnings by 100 first would give 240 and fail here.
TEST_F(GameScreen, PercentageDividesTheStakesFirst) {
  chooseFullSystem(6, 1);
  enterNumbers({"A"}, {{1, 2, 3, 4, 5, 6}});
  lotto.P_AUSGABEN_BERECHNUNG();
  lotto.L_ZIEHUNG = 11;
  lotto.D_GEWINN(1) = 33;
  lotto.P_TREFFER_PRINTEN();
  EXPECT_EQ(io.screenText(20, 340, 9), "13.75 DM ");
  EXPECT_EQ(io.screenText(80, 292, 5), "239% ");
  EXPECT_EQ(lotto.L_PROZENT, 239);
  lotto.L_ZIEHUNG = 100;
  // Called without a new panel, it renews the years, 100 / 52 = 1, but still reads the costs of
  // 13.75. Costs for 100 draws would be 125 and give 26%.
  lotto.P_PROZ_ENT(1);
  EXPECT_EQ(lotto.L_JAHRE, 1);
  EXPECT_EQ(lotto.L_PROZENT, 239);  // from the stakes of the last panel
}

// Class 3 counts of billions of draws of a 13-number system: about 30 wins a
// draw, or 700 where a typed draw holds all six numbers every draw.
struct LongRunCount {
  std::int64_t draws;
  Count threes;
  // Seven characters, padded on the left; the count is cut, not rounded, so 302.87 thousand
  // million shows as 302Mrd.
  const char* shown;
};

// The 700 wins a draw come from three of the six drawn numbers and three of the other seven: 20 *
// 35 = 700 rows.
TEST_F(GameScreen, CountersOfLongRunsKeepTheirSevenCharacters) {
  fourPlayersOnThirteen();
  const LongRunCount cases[] = {
      {10'000'000'000, 302'871'234'567, " 302Mrd"},
      {1'000'000'000'000, 30'287'123'456'789, "  30Bio"},
      {1'000'000'000'000, 700'000'000'000'000, " 700Bio"},
  };
  // Counters are 154 pixels apart but labels 155, so the space between them shrinks by a pixel
  // with each player.
  const int counterX[] = {98, 252, 406, 560};
  for (const LongRunCount& c : cases) {
    SCOPED_TRACE(c.threes);
    lotto.L_ZIEHUNG = c.draws;
    for (int p = 1; p <= 4; ++p) lotto.L_DREI(p) = c.threes;
    lotto.P_TREFFER_PRINTEN();
    for (const int x : counterX) {
      EXPECT_EQ(io.screenText(x, 176, 7), c.shown);
      EXPECT_EQ(io.screenText(x + 7 * kCellWidth, 176, 1), " ");  // nothing runs on past the field
    }
  }
}

// Every counter field of seven characters, from a count of 0 to the largest,
// stands as the canvas holds it inside its player's result box with at least
// a pixel column between it and its class label.
TEST_F(GameScreen, EveryCounterStandsClearOfItsLabelInsideItsBox) {
  fourPlayersOnThirteen();
  struct Box {
    int left, right;  // the outlines
  };
  const Box boxes[] = {{7, 156}, {158, 312}, {314, 464}, {466, 616}};
  // 999,999 is the largest count that fits seven characters with its comma; 9,999,999 would need
  // nine.
  const Count counts[] = {0, 999'999, 9'999'999, 5'518'000'000, std::numeric_limits<Count>::max()};
  for (const Count count : counts) {
    SCOPED_TRACE(count);
    for (int p = 1; p <= 4; ++p) winEveryClass(p, count);
    lotto.P_TREFFER_PRINTEN();
    // Taken from the canvas, not from the record of draws, so a label that a counter had
    // overwritten would not pass as still standing.
    const std::vector<CanvasText> standing = io.canvas().texts().texts();
    // Labels and counters of a row differ by one pixel in y, 175 against 176, which is how the two
    // are told apart. When nothing is found the result is an empty text, which fails the checks
    // below.
    const auto standingIn = [&](const Box& box, int y) {
      const auto found = std::ranges::find_if(
          standing, [&](const CanvasText& text) { return text.y == y && text.x > box.left && text.x < box.right; });
      return found == standing.end() ? CanvasText{} : *found;
    };
    const auto rightOf = [](const CanvasText& text) {
      return text.x + kCellWidth * static_cast<int>(text.text.size()) - 1;
    };
    for (int p = 0; p < 4; ++p)
      for (int row = 0; row < 7; ++row) {
        SCOPED_TRACE(testing::Message() << "player " << p + 1 << ", class row " << row);
        const CanvasText label = standingIn(boxes[p], 175 + 16 * row);
        const CanvasText counter = standingIn(boxes[p], 176 + 16 * row);
        ASSERT_EQ(label.text.size(), 10u);
        EXPECT_EQ(counter.text, pictureText(count));
        // Player 4 is the tightest: the label starts at 485 and the counter at 560, so ten label
        // cells must take less than 75 pixels.
        EXPECT_GT(counter.x, rightOf(label) + 1);
        EXPECT_LT(rightOf(counter), boxes[p].right);
        EXPECT_EQ(io.screenText(label.x, label.y, 10), label.text);
      }
  }
}

// The panel of billions of draws of a 13-number system: 2145 DM of stakes
// and about 1100 DM of winnings a draw.
struct LongRunMoney {
  std::int64_t draws;
  double winnings;
  const char* winningsLine;
  const char* stakesLine;
  const char* balanceLine;
};

// For 10,000,000,000 draws the stakes are 2.145E+013 and the balance about -1.0415E+013. The minus
// sign takes the place of one decimal, so all three lines stay at 18 characters.
TEST_F(GameScreen, MoneyOfLongRunsStaysInsideEachPlayersBox) {
  fourPlayersOnThirteen();
  lotto.P_AUSGABEN_BERECHNUNG();
  const LongRunMoney cases[] = {
      {10'000'000'000, 11'034'567'890'120, "1.10345679E+013 DM", "2.14500000E+013 DM", "-1.0415432E+013 DM"},
      {1'000'000'000'007, 1'103'456'789'012'340, "1.10345679E+015 DM", "2.14500000E+015 DM", "-1.0415432E+015 DM"},
  };
  struct Box {
    int left, right, moneyX;
  };
  const Box boxes[] = {{7, 156, 20}, {158, 312, 178}, {314, 464, 334}, {466, 616, 484}};
  for (const LongRunMoney& c : cases) {
    SCOPED_TRACE(c.draws);
    lotto.L_ZIEHUNG = c.draws;
    for (int p = 1; p <= 4; ++p) {
      lotto.D_GEWINN(p) = c.winnings;
      lotto.L_DREI(p) = 30 * c.draws;
    }
    // Only the panel's texts may remain: the status line starts at x 30, within the first box's
    // columns, and runs past its right edge, so it would fail the check below.
    io.clearRecords();
    lotto.P_TREFFER_PRINTEN();
    for (const auto& text : io.texts()) {
      const int right = text.x + kCellWidth * static_cast<int>(text.text.size()) - 1;
      const Box* box = nullptr;
      for (const Box& b : boxes)
        if (text.x > b.left && text.x < b.right) box = &b;
      ASSERT_NE(box, nullptr) << text.x;
      EXPECT_LT(right, box->right) << '"' << text.text << "\" at " << text.x << ", " << text.y;
    }
    for (const Box& box : boxes) {
      EXPECT_EQ(io.screenText(box.moneyX, 308, 18), c.winningsLine);
      EXPECT_EQ(io.screenText(box.moneyX, 340, 18), c.stakesLine);
      EXPECT_EQ(io.screenText(box.moneyX, 373, 18), c.balanceLine);
      for (int y = 158; y < 392; ++y) EXPECT_EQ(io.canvas().pixel(box.right, y), kBlack) << y;  // the outline
    }
  }
}

// The line is drawn over the old one without blanking it. The zeros of 1.50000000 keep it as long
// as the value before; a shortened 1.5E+013 would leave the old tail visible.
TEST_F(GameScreen, TheUnerasedWinningsLineKeepsNothingOfALongerValueBefore) {
  chooseFullSystem(6, 1);
  enterNumbers({"A"}, {{1, 2, 3, 4, 5, 6}});
  for (const double winnings : {12'345'678'901'230.0, 15'000'000'000'000.0}) {
    lotto.D_GEWINN(1) = winnings;
    lotto.P_TREFFER_PRINTEN();
  }
  EXPECT_EQ(io.screenText(20, 308, 19), "1.50000000E+013 DM ");
}

struct Stake {
  int fullNumbers;  // 0: a partial system
  int rows;
  double stake;
};

// Each row costs 1.25, and a full system has as many rows as there are ways to pick six of its
// numbers: 7 for seven numbers, 1716 for thirteen, hence 2145. A partial system pays for its own
// rows: 999 * 1.25 = 1248.75.
TEST(Costs, StakeOfOneDrawFollowsTheSystem) {
  const Stake stakes[] = {{6, 0, 1.25},   {7, 0, 8.75},  {8, 0, 35},    {9, 0, 105},  {10, 0, 262.5},
                          {11, 0, 577.5}, {12, 0, 1155}, {13, 0, 2145}, {0, 7, 8.75}, {0, 999, 1248.75}};
  for (const Stake& s : stakes) {
    ScriptedPrimitives io;
    Lotto lotto(io);
    lotto.C_VOLL_SYS = s.fullNumbers > 0;
    lotto.L_MENGE_SY_ZAHLEN = s.fullNumbers;
    lotto.L_SYS_REIHEN = s.rows;
    lotto.P_AUSGABEN_BERECHNUNG();
    EXPECT_DOUBLE_EQ(lotto.D_S_YSTEM, s.stake) << s.fullNumbers << " " << s.rows;
  }
}

}  // namespace
}  // namespace lotto
