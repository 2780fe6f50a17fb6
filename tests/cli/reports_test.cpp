// What lotto-sim tells of a game: the report taken from the game state, its
// JSON with the keys that programs read, its CSV in both locales, its text,
// and the line of the progress bar.
#include <gtest/gtest.h>

#include <string>

#include "cli/number_texts.h"
#include "cli/progress.h"
#include "cli/report.h"
#include "game/lotto.h"
#include "platform/scripted/scripted_primitives.h"
#include "state/game_setup.h"

namespace lotto {
namespace {

// One player of a full system of 13 numbers after 1000 draws, with wins in
// every class and more fives than the list of fives holds.
class Reports : public ::testing::Test {
 protected:
  // The counters are written after setUpGame, so that nothing the setup does can overwrite them.
  // The semicolon in the name is there for the CSV, where it is also the German separator.
  Reports() {
    GameSetup setup;
    setup.names = {"J\xFC;rgen"};
    setup.tips = {{1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13}};
    game.setUpGame(setup);
    game.L_ZIEHUNG = 1000;
    game.L_DREI(1) = 1234567;
    game.L_DREIZ(1) = 2;
    game.L_VIER(1) = 3;
    game.L_FUENF(1) = kFiveHistory + 5;
    // Entry k holds 100 + k, so a report that told the index instead of the draw would show 1
    // where 101 is expected.
    for (int k = 1; k <= kFiveHistory; ++k) game.L_FUENFER(1, k) = 100 + k;
    game.L_FUENFZ(1) = 1;
    game.L_FUENFERZ(1, 1) = 77;
    // A half has an exact binary form, so winnings and balance can be compared with EXPECT_EQ.
    game.D_GEWINN(1) = 2000000.5;
    for (int number = 1; number <= 49; ++number) game.L_GEZ_LOTTO_ZAHLEN(number) = number;
  }

  // Takes the state as it is at the call, so a test changes the game first and calls this
  // afterwards. The fields set by hand describe the run and not the game; fixed values, the
  // seconds above all, keep the texts comparable.
  Report report() {
    Report report = gameReport(game, game, game, game, game);
    report.version = "3.1";
    report.seed = 42;
    report.period = 1000;
    report.threads = 2;
    report.level = "avx2";
    report.seconds = 0.25;
    return report;
  }

  // Has to stand before `game`, which is built with a reference to it: members are constructed in
  // the order of their declaration.
  ScriptedPrimitives io;
  Lotto game{io};
};

TEST_F(Reports, TheReportHoldsWhatTheGameBooked) {
  const Report told = report();
  EXPECT_TRUE(told.fullSystem);
  EXPECT_EQ(told.numbers, 13);
  // Six out of 13 numbers make 1716 rows. At 1.25 a row that is 2145 a draw, and 2145000 for the
  // 1000 draws.
  EXPECT_EQ(told.rows, 1716);
  EXPECT_EQ(told.stakePerDraw, 2145);
  EXPECT_EQ(told.draws, 1000);
  ASSERT_EQ(told.players.size(), 1u);
  const PlayerReport& player = told.players.front();
  EXPECT_EQ(player.name, "J\xC3\xBC;rgen");
  EXPECT_EQ(player.classes, classCounts(game, 1));
  EXPECT_EQ(player.winnings, 2000000.5);
  EXPECT_EQ(player.stakes, 2145000);
  EXPECT_EQ(player.balance, 2000000.5 - 2145000);
  EXPECT_EQ(player.percent, 93);  // truncated, as the information shows it
  const HistoryReport& fives = player.histories[0];
  EXPECT_EQ(fives.count, kFiveHistory + 5);
  // The count goes on past the list while `kept` stops at its size: 10005 wins, 10000 entries. Of
  // these the report carries the first ten.
  EXPECT_EQ(fives.kept, kFiveHistory);
  EXPECT_EQ(fives.first, (std::vector<std::int64_t>{101, 102, 103, 104, 105, 106, 107, 108, 109, 110}));
  EXPECT_EQ(player.histories[1].first, std::vector<std::int64_t>{77});
  EXPECT_EQ(player.histories[3].count, 0);
  // The list counts from 0, so index 48 belongs to the number 49.
  EXPECT_EQ(told.frequencies[48], 49);
}

TEST_F(Reports, JsonKeepsItsKeys) {
  // With the count at 2 the report gives just 101 and 102, although the list still holds its later
  // entries: the count bounds what is told, not the contents.
  game.L_DREI(1) = 0;
  game.L_FUENF(1) = 2;
  // The raw string opens with the brace and ends with a line break, and each blank in it counts. A
  // new, renamed or moved key breaks this comparison.
  const std::string expected = R"({
  "program": "lotto-sim",
  "version": "3.1",
  "system": {
    "type": "full",
    "numbers": 13,
    "rows": 1716,
    "stake_per_draw": 2145,
    "file": null
  },
  "seed": 42,
  "typed_draw": null,
  "period": 1000,
  "draws": 1000,
  "years": 19,
  "stopped": false,
  "threads": 2,
  "isa": "avx2",
  "seconds": 0.25,
  "players": [
    {
      "number": 1,
      "name": "Jü;rgen",
      "tips": [1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13],
      "classes": {
        "three": 0,
        "three_bonus": 2,
        "four": 3,
        "five": 2,
        "five_bonus": 1,
        "six": 0,
        "six_superzahl": 0
      },
      "winnings": 2000000.5,
      "stakes": 2145000,
      "balance": -144999.5,
      "percent": 93,
      "histories": {
        "five": {
          "count": 2,
          "kept": 2,
          "first": [101, 102]
        },
        "five_bonus": {
          "count": 1,
          "kept": 1,
          "first": [77]
        },
        "six": {
          "count": 0,
          "kept": 0,
          "first": []
        },
        "six_superzahl": {
          "count": 0,
          "kept": 0,
          "first": []
        }
      }
    }
  ],
  "frequencies": [1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15, 16, 17, 18, 19, 20, 21, 22, 23, 24, 25, 26, 27, 28, 29, 30, 31, 32, 33, 34, 35, 36, 37, 38, 39, 40, 41, 42, 43, 44, 45, 46, 47, 48, 49]
}
)";
  EXPECT_EQ(jsonReport(report()), expected);

  // A stopped, endless game of a partial system, from typed draws; a name
  // with a quote and a backslash.
  game.C_VOLL_SYS = 0;
  game.L_SYS_REIHEN = 3;
  // Called after the number of rows is changed, so that the stake can follow: 3 rows at 1.25 make
  // 3.75.
  game.P_AUSGABEN_BERECHNUNG();
  // The name is A"b\c; in JSON both the quote and the backslash get a backslash in front.
  game.X_NAME(1) = "A\"b\\c";
  Report partial = report();
  partial.systemFile = "mein.TSY";
  partial.seed.reset();
  partial.typedDraw = TypedDraw{{1, 2, 3, 4, 5, 6}, 7, 0};
  partial.period.reset();
  partial.stopped = true;
  const std::string stopped = jsonReport(partial);
  for (const char* member : {R"("system": {
    "type": "partial",
    "numbers": 13,
    "rows": 3,
    "stake_per_draw": 3.75,
    "file": "mein.TSY"
  },
  "seed": null,
  "typed_draw": {
    "numbers": [1, 2, 3, 4, 5, 6],
    "bonus": 7,
    "superzahl": 0
  },
  "period": null,)",
                             R"("stopped": true,)", R"("name": "A\"b\\c",)"})
    EXPECT_NE(stopped.find(member), std::string::npos) << member;
}

TEST_F(Reports, CsvInTheWindowsFormOrThatOfTheCLocale) {
  const std::string german = csvReport(report(), kGermanCsv);
  // The name is quoted because it contains the separator. Numbers have a decimal comma but no dots
  // between thousands, and a history without wins ends after its two zeros.
  for (const char* line :
       {"Programm;Version;System;Zahlen;Reihen;Einsatz je Ziehung;Systemdatei;Startwert;Eingegebene Ziehung;"
        "Zeitraum;Ziehungen;Abgebrochen;Threads;Stufe;Sekunden\r\n"
        "lotto-sim;3.1;Vollsystem;13;1716;2145;;42;;1000;1000;nein;2;avx2;0,25\r\n\r\n",
        "\r\n1;\"J\xC3\xBC;rgen\";1 2 3 4 5 6 7 8 9 10 11 12 13;1234567;2;3;10005;1;0;0;2000000,5;2145000;-144999,5;"
        "93\r\n",
        "\r\n1;5 er;10005;10000;101;102;103;104;105;106;107;108;109;110\r\n", "\r\n1;5 er mit Zusatzzahl;1;1;77\r\n",
        "\r\n1;6 er;0;0\r\n", "\r\nZahl;Anzahl\r\n1;1\r\n", "\r\n49;49\r\n"})
    EXPECT_NE(german.find(line), std::string::npos) << line;
  // The last nine characters, so that nothing may follow the table of numbers.
  EXPECT_EQ(german.substr(german.size() - 9), "\r\n49;49\r\n");

  // With the comma as separator the semicolon in the name is an ordinary character, and the quotes
  // go.
  const std::string plain = csvReport(report(), kPlainCsv);
  for (const char* line : {"\r\nlotto-sim,3.1,Vollsystem,13,1716,2145,,42,,1000,1000,nein,2,avx2,0.25\r\n",
                           "\r\n1,J\xC3\xBC;rgen,1 2 3 4 5 6 7 8 9 10 11 12 13,1234567,2,3,10005,1,0,0,2000000.5,"
                           "2145000,-144999.5,93\r\n"})
    EXPECT_NE(plain.find(line), std::string::npos) << line;
}

TEST_F(Reports, TextForAGermanReader) {
  const std::string text = textReport(report());
  // The fives end in "…" because ten of 10.005 draws are listed; the single five with bonus is
  // listed in full and has none. The drawn numbers stand seven to a line.
  for (const char* line :
       {"System:         Vollsystem mit 13 Zahlen, 1.716 Reihen, 2.145,00 DM je Ziehung\n",
        "Ziehungen:      1.000 von 1.000, 19 Jahre\n", "Zahlen:         Zufallszahlen aus dem Startwert 42\n",
        "Rechenzeit:     0,250 s auf 2 Threads, Stufe avx2\n", "\nSpieler 1: J\xC3\xBC;rgen\n",
        "  3 er:                   1.234.567\n", "  Gewinn:                 2.000.000,50 DM\n",
        "  Saldo:                  -144.999,50 DM\n", "  Gewinn in Prozent:      93 %\n",
        "  Fünfer:                 10.005, in den Ziehungen 101, 102, 103, 104, 105, 106, 107, 108, 109, 110, …\n",
        "  Fünfer mit Zusatzzahl:  1, in den Ziehungen 77\n", "  Sechser:                0\n",
        "\nGezogene Zahlen:\n   1:  1    2:  2    3:  3    4:  4    5:  5    6:  6    7:  7\n",
        "  43: 43   44: 44   45: 45   46: 46   47: 47   48: 48   49: 49\n"})
    EXPECT_NE(text.find(line), std::string::npos) << line;

  Report endless = report();
  // Without a period the "von 1.000" goes and "ohne Ende" is added.
  endless.period.reset();
  endless.stopped = true;
  EXPECT_NE(textReport(endless).find("Ziehungen:      1.000, 19 Jahre, ohne Ende, abgebrochen\n"), std::string::npos);
}

TEST(NumberTexts, GroupedDigitsAndADecimalComma) {
  EXPECT_EQ(groupedNumber(0), "0");
  EXPECT_EQ(groupedNumber(999), "999");
  EXPECT_EQ(groupedNumber(-1234567), "-1.234.567");
  // The amount of INT64_MIN does not fit a signed 64-bit number, so simply negating the value
  // would overflow.
  EXPECT_EQ(groupedNumber(INT64_MIN), "-9.223.372.036.854.775.808");
  EXPECT_EQ(groupedDecimal(1234.5, 2), "1.234,50");
  EXPECT_EQ(groupedDecimal(-0.004, 2), "0,00");  // no minus before a zero
  // Rounding comes before grouping: 999.996 becomes 1000.00 and only then needs a dot.
  EXPECT_EQ(groupedDecimal(-999.996, 2), "-1.000,00");
  // Seconds are cut off, not rounded up to 1:00.
  EXPECT_EQ(clockText(59.9), "0:59");
  // 10862 seconds. The hour appears once there is one, and the minutes then take two digits.
  EXPECT_EQ(clockText(3 * 3600 + 62), "3:01:02");
}

TEST(ProgressLine, TheBarTakesWhatTheLineLeavesOfTheTerminal) {
  // 70 characters, of which the part up to "Ziehungen" takes 45; the widths below follow from
  // these. 250 million draws in 2 seconds are 125 million a second, and the 750 million left take
  // 6 more.
  const std::string counts = "25 %  250.000.000 von 1.000.000.000 Ziehungen  125,0 Mio./s  noch 0:06";
  // The brackets and the blank add three characters to the cells. A width of 99 less the free
  // column, the 70 and these 3 leaves 25 cells, a quarter of them, cut down to 6, filled.
  auto bar = [](int full, int empty) { return "[" + std::string(full, '#') + std::string(empty, '-') + "] "; };
  // A column is left free, so that no terminal wraps the line.
  EXPECT_EQ(progressLine(250000000, 1000000000, 2, 99), bar(6, 19) + counts);
  // The narrowest line with a bar: 84 - 1 - 70 - 3 = 10 cells.
  EXPECT_EQ(progressLine(250000000, 1000000000, 2, 84), bar(2, 8) + counts);
  // Too narrow for ten cells of the bar: no bar; then no rate and time;
  // then nothing.
  EXPECT_EQ(progressLine(250000000, 1000000000, 2, 83), counts);
  // 70 characters and the free column just fit; one column less drops rate and time.
  EXPECT_EQ(progressLine(250000000, 1000000000, 2, 71), counts);
  EXPECT_EQ(progressLine(250000000, 1000000000, 2, 70), "25 %  250.000.000 von 1.000.000.000 Ziehungen");
  // The short form would need 46 columns, so nothing is shown.
  EXPECT_EQ(progressLine(250000000, 1000000000, 2, 45), "");
  // At most 30 cells; no rate nor time before the first draw.
  EXPECT_EQ(progressLine(0, 52, 0, 200), bar(0, 30) + "0 %  0 von 52 Ziehungen");
  // 52 draws in half a second make 104 a second.
  EXPECT_EQ(progressLine(52, 52, 0.5, 200), bar(30, 0) + "100 %  52 von 52 Ziehungen  104/s  noch 0:00");
  // An endless run has no bar and no end: the time it has run.
  EXPECT_EQ(progressLine(3000000000, kEndlessPeriod, 2, 80), "3.000.000.000 Ziehungen  1,50 Mrd./s  nach 0:02");
}

}  // namespace
}  // namespace lotto
