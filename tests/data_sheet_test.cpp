/*
 * Checks the printed data sheet of one player on two levels. The first tests fill a DataSheet by
 * hand and compare the text that dataSheetLines and sheetOddsLine build from it. The
 * PrintingTheSheet tests start from a prepared game, queue the button answers and run the print
 * menu entry, then look at the recorded alerts, printed lines and printer sessions. Both levels
 * rely on one layout: 21 fixed lines, numbered 0 to 20, followed by one odds line for each class
 * that has wins.
 */
#include <gtest/gtest.h>

#include <cerrno>
#include <string>
#include <vector>

#include "platform/codepage.h"
#include "platform/cp1252_literal.h"
#include "platform/platform_error.h"
#include "reports/data_sheet_lines.h"
#include "scenario.h"

namespace lotto {
namespace {

using Lines = std::vector<std::string>;

// The ruled line of the sheet, expected at indexes 1, 3, 5, 10 and 19.
const std::string kS = "     =========================================================================";

// Player 1 of a full system of 10 numbers after 520 draws.
DataSheet fullSystemSheet() {
  // The figures fit together although dataSheetLines gets them ready-made: 520 draws are 10 years
  // of 52, 4357950 - 136500 leaves 4221450, and 4357950 / 136500 is 31.92..., cut to 3192 percent.
  DataSheet sheet;
  sheet.name = "Hans";
  sheet.draws = 520;
  sheet.years = 10;
  sheet.fullSystem = true;
  sheet.numbers = 10;
  sheet.winnings = 4357950;
  sheet.costs = 136500;
  sheet.balance = 4221450;
  sheet.percent = 3192;
  // In the order of the printed classes: 3, 3 with bonus number, 4, 5, 5 with bonus number, 6, 6
  // with Superzahl. The last count is 0, so that class keeps its line under "Gewinne" but gets no
  // odds line.
  sheet.hits = {700, 40, 90, 3, 1, 1, 0};
  return sheet;
}

TEST(DataSheetLines, AFullSystemSheetLineByLine) {
  const Lines expected{
      "",
      kS,
      "     Datenblatt für Hans"_cp1252,
      kS,
      "     520 Ziehungen / 10 Jahre / Vollsystem:  10 Zahlen",
      kS,
      "     Gewinn: 4357950",
      "     Kosten: 136500",
      "     Saldo : 4221450",
      "     Gewinnchance: 3192%",
      kS,
      "     Gewinne",
      "     3 er                 700",
      "     3 er mit Zusatzzahl  40",
      "     4 er                 90",
      "     5 er                 3",
      "     5 er mit Zusatzzahl  1",
      "     6 er                 1",
      "     6 er mit Superzahl   0",
      kS,
      "     Die Chancen stehen für einen"_cp1252,
      "     3 er                  1 : 1",  // 700 wins in 520 draws: turned round, 700 DIV 520
      "     3 er mit Zusatzzahl   1 : 13",
      "     4 er                  1 : 5",
      "     5 er                  1 : 173",
      "     5 er mit Zusatzzahl   1 : 520",
      "     6 er                  1 : 520",
  };
  // The whole vector is compared, so an extra, missing or moved line fails as well. The odds are
  // whole-number divisions: 520 draws over 90 wins of class 4 are 5.77, printed as 1 : 5.
  EXPECT_EQ(dataSheetLines(fullSystemSheet()), expected);
}

// Years, winnings, percent and hits keep their defaults and must print as 0. Half marks print with
// a point and no trailing zeros, and the negative sign stands directly before the number.
TEST(DataSheetLines, APartialSystemNamesItsRowsAndAPlayerWithoutHitsEndsWithLine21) {
  DataSheet sheet;
  sheet.name = "Grete";
  sheet.draws = 1;
  sheet.numbers = 12;
  sheet.rows = 14;
  sheet.costs = 17.5;
  sheet.balance = -17.5;
  const Lines lines = dataSheetLines(sheet);
  ASSERT_EQ(lines.size(), 21u);
  EXPECT_EQ(lines[4], "     1 Ziehungen / 0 Jahre / System:  12 Zahlen / 14 Reihen");
  EXPECT_EQ(lines[6], "     Gewinn: 0");
  EXPECT_EQ(lines[7], "     Kosten: 17.5");
  EXPECT_EQ(lines[8], "     Saldo : -17.5");
  EXPECT_EQ(lines[9], "     Gewinnchance: 0%");
  EXPECT_EQ(lines[20], "     Die Chancen stehen für einen"_cp1252);
}

struct OddsCase {
  int hitClass;  // 0 = class 3 ... 6 = class 6 with Superzahl
  Count wins;
  std::int64_t draws;
  const char* line;
};

class SheetOdds : public testing::TestWithParam<OddsCase> {};

// Just one class gets wins, so the sheet must have its 21 fixed lines and a single odds line at
// the end. The length check also rules out odds lines for the six classes at zero.
TEST_P(SheetOdds, OneLinePerClassWithWins) {
  const auto& [hitClass, wins, draws, line] = GetParam();
  DataSheet sheet;
  sheet.draws = draws;
  sheet.hits[static_cast<std::size_t>(hitClass)] = wins;
  const Lines lines = dataSheetLines(sheet);
  ASSERT_EQ(lines.size(), 22u);
  EXPECT_EQ(lines.back(), line);
}

// The larger count is divided by the smaller and the remainder dropped. The last two rows need 64
// bits: 5000000000 wins cut to 32 bits would be 705032704, fewer than the draws, and the line
// would read 1 : 3 instead of 2 : 1.
INSTANTIATE_TEST_SUITE_P(
    Table, SheetOdds,
    testing::Values(OddsCase{0, 250, 100, "     3 er                  2 : 1"},    // more wins than draws turn round
                    OddsCase{0, 40, 100, "     3 er                  1 : 2"},     // truncated, not rounded (2.5)
                    OddsCase{0, 100, 100, "     3 er                  1 : 1"},    // equal counts stay 1 : 1
                    OddsCase{1, 300, 100, "     3 er mit Zusatzzahl   3 : 1"},    // class 3 with bonus number
                    OddsCase{2, 101, 100, "     4 er                  1 : 1"},    // 101 DIV 100, turned round
                    OddsCase{3, 150, 100, "     5 er                  1 : 1"},    // 150 DIV 100, turned round
                    OddsCase{3, 250, 100, "     5 er                  2 : 1"},    // class 5 turns round too
                    OddsCase{4, 1, 4160, "     5 er mit Zusatzzahl   1 : 4160"},  // one win in a life
                    OddsCase{5, 7, 100000000, "     6 er                  1 : 14285714"},  // long runs
                    OddsCase{6, 1, 52, "     6 er mit Superzahl  1 : 52"},  // two blanks shorter, as printed
                    OddsCase{6, 5, 2, "     6 er mit Superzahl  2 : 1"},    // its turned form keeps the label
                    OddsCase{0, 5000000000, 2147483647, "     3 er                  2 : 1"},    // 64-bit wins
                    OddsCase{5, 2, 9000000000, "     6 er                  1 : 4500000000"}));  // and draws

// The label passed in already ends with the "1 : " of the usual form. An empty result stands for
// no line, which is how classes without wins drop out of the sheet.
TEST(SheetOdds, NoLineWithoutWinsOrWithoutDraws) {
  EXPECT_EQ(sheetOddsLine("     4 er                  1 : ", 0, 100), "");
  EXPECT_EQ(sheetOddsLine("     4 er                  1 : ", 3, 0), "");  // no division by zero
}

// The sheet itself stays in CP1252, and the conversion is a separate step that the test applies to
// the finished lines. There ü becomes 0x81 and ö becomes 0x94.
TEST(DataSheetLines, UmlautsReachThePrinterAsCp437) {
  DataSheet sheet;
  sheet.name = "Jürgen Möller"_cp1252;
  const Lines lines = dataSheetLines(sheet);
  EXPECT_EQ(cp1252ToCp437(lines[2]), "     Datenblatt f\x81r J\x81rgen M\x94ller");
  EXPECT_EQ(cp1252ToCp437(lines[20]), "     Die Chancen stehen f\x81r einen");
}

struct NameCase {
  std::string name;
  std::string printed;
};

class ControlBytesOfAName : public testing::TestWithParam<NameCase> {};

// Each control byte turns into exactly one blank, so the name keeps its length.
TEST_P(ControlBytesOfAName, ArePrintedAsBlanks) {
  DataSheet sheet;
  sheet.name = GetParam().name;
  EXPECT_EQ(dataSheetLines(sheet)[2], "     Datenblatt für "_cp1252 + GetParam().printed);
}

// The name with a zero byte is built with an explicit length of 5, because the literal alone would
// end at that byte. Bytes from 0x80 to 0x9F must survive: in CP1252 0x80 is the euro sign and 0x9F
// is Ÿ, not control codes.
INSTANTIATE_TEST_SUITE_P(
    Table, ControlBytesOfAName,
    testing::Values(NameCase{"Eva\fMeier", "Eva Meier"},                     // a form feed would eject the page
                    NameCase{"\033Eva", " Eva"},                             // an escape sequence loses its escape
                    NameCase{"\tEva\r\n", " Eva  "},                         // tab, carriage return, line feed
                    NameCase{std::string("A\0\001\037B", 5), "A   B"},       // the whole range below 0x20
                    NameCase{"Eva\x7F", "Eva "},                             // delete
                    NameCase{" ~\x80\x9F\xA0\xFF", " ~\x80\x9F\xA0\xFF"}));  // printable bytes stay

// Two players of a full system of 10 numbers after 100 draws; player 1 won
// 12.5 DM against 100 DM of stakes with 40 hits of class 3.
class PrintingTheSheet : public Scenario {
 protected:
  // The winnings lie on both sides of 10 DM. Player 1 gets 12.5 / 100, cut to 12 percent, while
  // player 2 with 9.5 is shown 0 percent and not 9. Player 2 has no hits, so his sheet ends after
  // the fixed lines.
  PrintingTheSheet() {
    chooseFullSystem(10, 2);
    enterNumbers({"Jörg"_cp1252, "Bernd"}, {{1, 2, 3, 4, 5, 6, 7, 8, 9, 10}, {11, 12, 13, 14, 15, 16, 17, 18, 19, 20}});
    // Without this flag the print entry answers with a refusal before its first prompt.
    lotto.C_SPIEL_BEGONNEN = 1;
    lotto.L_ZIEHUNG = 100;
    lotto.D_GEWINN(1) = 12.5;
    lotto.D_KOSTEN(1) = 100;
    lotto.D_SALDO(1) = -87.5;
    lotto.L_DREI(1) = 40;
    lotto.D_GEWINN(2) = 9.5;
    lotto.D_KOSTEN(2) = 100;
    lotto.D_SALDO(2) = -90.5;
    // Drops what the setup recorded, so that the tests count only the alerts of printing.
    io.clearRecords();
  }

  // "Danke" for the printer prompt, then the player's button.
  void answerPrompts(int player) {
    // Answers are queued before the menu entry runs and used up in the order of its alerts, so a
    // test that expects a third alert has to add one more answer after this call.
    io.answer(1);
    io.answer(player);
  }
};

TEST_F(PrintingTheSheet, PrintsTheChosenPlayersSheetAndClosesThePort) {
  answerPrompts(1);
  lotto.P_AUSWAHL(MenuEntry::kPrint);
  EXPECT_EQ(io.alerts(), (std::vector<Alert>{
                             {2, " |  Achtung !!| |  Bitte den Drucker anschalten.... ", 1, "Danke"},
                             {2, " |  Von welchem Spieler sollen die Daten ausgedruckt.| ", 0, " 1 | 2 | 3 | 4 "},
                         }));
  const Lines& printed = io.printed();
  ASSERT_EQ(printed.size(), 22u);
  EXPECT_EQ(printed[2], "     Datenblatt für Jörg"_cp1252);
  EXPECT_EQ(printed[4], "     100 Ziehungen / 1 Jahre / Vollsystem:  10 Zahlen");
  EXPECT_EQ(printed[6], "     Gewinn: 12.5");
  EXPECT_EQ(printed[9], "     Gewinnchance: 12%");
  EXPECT_EQ(printed[21], "     3 er                  1 : 2");
  // The years, 100 DIV 52 = 1, remain in the game after printing, whereas the percentage reads 0
  // although the sheet showed 12.
  EXPECT_EQ(lotto.L_JAHRE, 1);
  EXPECT_EQ(lotto.L_PROZENT, 0);

  answerPrompts(2);
  lotto.P_AUSWAHL(MenuEntry::kPrint);  // a second sheet is a second printing session: the port was closed
  EXPECT_EQ(io.printerSessions(), 2);
  ASSERT_EQ(io.printed().size(), 22u + 21u);
  EXPECT_EQ(io.printed()[22 + 9], "     Gewinnchance: 0%");  // below 10 DM of winnings
}

TEST_F(PrintingTheSheet, ControlBytesOfTheNameChangeOnlyThePrintedCopy) {
  const std::string name = "J\f\033Erg";
  lotto.X_NAME(1) = name;
  answerPrompts(1);
  lotto.P_AUSWAHL(MenuEntry::kPrint);
  ASSERT_EQ(io.printed().size(), 22u);
  EXPECT_EQ(io.printed()[2], "     Datenblatt für J  Erg"_cp1252);
  EXPECT_EQ(lotto.X_NAME(1), name);  // the screen and the file keep it
}

// Here 5000000000 DIV 52 gives 96153846 years, and 5000000000 DIV 40 hits gives 125000000.
TEST_F(PrintingTheSheet, DrawsAndYearsBeyond32BitsPrintInFull) {
  lotto.L_ZIEHUNG = 5000000000;
  answerPrompts(1);
  lotto.P_AUSWAHL(MenuEntry::kPrint);
  ASSERT_EQ(io.printed().size(), 22u);
  EXPECT_EQ(io.printed()[4], "     5000000000 Ziehungen / 96153846 Jahre / Vollsystem:  10 Zahlen");
  EXPECT_EQ(io.printed()[21], "     3 er                  1 : 125000000");
}

// The buttons offer four players but the game has two, so the choice of 3 is checked only after
// both prompts.
TEST_F(PrintingTheSheet, APlayerAboveTheNumberOfPlayersIsRefused) {
  answerPrompts(3);
  io.answer(1);  // "Ab"
  lotto.P_AUSWAHL(MenuEntry::kPrint);
  ASSERT_EQ(io.alerts().size(), 3u);
  EXPECT_EQ(io.alerts()[2], (Alert{2, " |  Verarschen kann ich mich selber...| ", 1, "Ab"}));
  EXPECT_TRUE(io.printed().empty());
}

TEST_F(PrintingTheSheet, BeforeAGameOnlyTheRefusalIsShown) {
  lotto.C_SPIEL_BEGONNEN = 0;
  // One answer is enough, since neither the printer prompt nor the choice of a player appears.
  io.answer(1);
  lotto.P_AUSWAHL(MenuEntry::kPrint);
  EXPECT_EQ(io.alerts(), (std::vector<Alert>{{2, " |  Das Spiel hat noch nicht begonnen !| ", 1, "OK"}}));
  EXPECT_TRUE(io.printed().empty());
}

TEST_F(PrintingTheSheet, AFailingPrinterShowsTheStopMessageAndChangesNothing) {
  // The failure strikes after both prompts, hence the third alert. No line may be left in the
  // record, and the game's figures stay as they were.
  io.failPrinter(EIO);
  answerPrompts(1);
  io.answer(1);  // "OK" of the failure message
  lotto.P_AUSWAHL(MenuEntry::kPrint);
  ASSERT_EQ(io.alerts().size(), 3u);
  EXPECT_EQ(io.alerts()[2],
            (Alert{3, failureMessage(PlatformError(PlatformError::Operation::Printing, "/dev/lp0", EIO)), 1, "OK"}));
  EXPECT_TRUE(io.printed().empty());
  EXPECT_EQ(lotto.D_GEWINN(1), 12.5);
  EXPECT_EQ(lotto.L_DREI(1), 40);
  EXPECT_EQ(lotto.C_SPIEL_BEGONNEN, 1);

  answerPrompts(1);
  lotto.P_AUSWAHL(MenuEntry::kPrint);  // the port was given up: the next sheet prints whole
  EXPECT_EQ(io.printed().size(), 22u);
  // The failed attempt does not count as a session.
  EXPECT_EQ(io.printerSessions(), 1);
}

}  // namespace
}  // namespace lotto
