#include "platform/history_csv.h"

#include <gtest/gtest.h>

#include <string>

namespace lotto {
namespace {

// Anna, and a name of code page 1252 with a separator and quotes in it, after
// 16 draws of a system that stakes 1.25 DM and wins 0.5 DM a draw, with a
// standard deviation of 10 DM.
HistoryView twoPlayers() {
  HistoryView view;
  view.draws = 16;
  view.stake = 1.25;
  view.meanWin = 0.5;
  view.winDeviation = 10;
  HistoryPlayer anna{"Anna", {{1, 1, -1.25, -1.25, -1.25, -1.25}, {4, 16, -5, -20, 12.5, -10}}, {}, {}};
  anna.logBalance = {{16, 16, -10, -10, -10, -10}};
  anna.classes[0] = {12, 12.5, 2.5, 6, 19};
  anna.classes[1] = {0, 0.0000037, 0.5, 0, 1};
  anna.classes[2] = {3, 1234567.25, 1024, 1232560, 1236575};
  HistoryPlayer joerg = anna;
  joerg.name = "J\xF6rg;\"J\"";
  joerg.balance = {{1, 1, -1.25, -1.25, -1.25, -1.25}, {4, 16, 0, -0.5, 1e20, 1e20}};
  joerg.logBalance = {{16, 16, 1e20, 1e20, 1e20, 1e20}};
  for (ClassWins& wins : joerg.classes) wins.achieved = 0;
  view.players = {anna, joerg};
  view.numbers.fill(8);
  view.numbers[0] = 14;
  view.numbers[1] = 2;
  view.expectedPerNumber = 8;
  view.numberDeviation = 2;
  view.chiSquare = 48;
  view.uniformity = 0.375;
  return view;
}

const std::string kJoerg = "\"J\xC3\xB6rg;\"\"J\"\"\"";
const std::string kHeader =
    "Bereich;Spieler;Eintrag;Wert;Erwartet;Abweichung;in Std.-Abw.;Untere Grenze;Obere Grenze\r\n";

const std::string kBalances =
    "Kontostand in DM;Anna;nach 16 Ziehungen;-10;-12;2;0,05;-20;68\r\n"
    "Kontostand in DM;" +
    kJoerg +
    ";nach 16 Ziehungen;100000000000000000000;-12;100000000000000000000;"
    "2500000000000000000;-20;68\r\n"
    "Auszahlung in %;Anna;nach 16 Ziehungen;50;40;10;0,05;0;440\r\n"
    "Auszahlung in %;" +
    kJoerg +
    ";nach 16 Ziehungen;500000000000000000000;40;"
    "500000000000000000000;2500000000000000000;0;440\r\n";

std::string classes() {
  std::string csv;
  for (const std::string& player : {std::string("Anna"), kJoerg}) {
    const bool anna = player == "Anna";
    csv += "Gewinnklasse;" + player + (anna ? ";3 er;12;12,5;-0,5;-0,2;6;19\r\n" : ";3 er;0;12,5;-12,5;-5;6;19\r\n");
    csv += "Gewinnklasse;" + player + ";3 er mit Zusatzzahl;0;0,0000037;-0,0000037;-0,0000074;0;1\r\n";
    csv += "Gewinnklasse;" + player +
           (anna ? ";4 er;3;1234567,25;-1234564,25;-1205,629150390625;1232560;1236575\r\n"
                 : ";4 er;0;1234567,25;-1234567,25;-1205,632080078125;1232560;1236575\r\n");
    // No expectation before the classes come into reach: no deviation in standard deviations.
    for (const char* name : {"5 er", "5 er mit Zusatzzahl", "6 er", "6 er mit Superzahl"})
      csv += "Gewinnklasse;" + player + ';' + name + ";0;0;0;;0;0\r\n";
  }
  return csv;
}

std::string numbers() {
  std::string csv = "Gezogene Zahl;;1;14;8;6;3;4;12\r\nGezogene Zahl;;2;2;8;-6;-3;4;12\r\n";
  for (int n = 3; n <= 49; ++n) csv += "Gezogene Zahl;;" + std::to_string(n) + ";8;8;0;0;4;12\r\n";
  return csv +
         "Gleichverteilung;;Chi-Quadrat mit 48 Freiheitsgraden;48;48;0;0;;\r\n"
         "Gleichverteilung;;p-Wert;0,375;;;;;\r\n";
}

// A bucket of one point gives one line, a longer one its first and its last;
// the odds' columns, then each player's balance, its deviation from the
// expected balance and his payout.
TEST(HistoryCsv, EachTabAsTheBytesOfASpreadsheet) {
  const HistoryView view = twoPlayers();
  const std::string balanceHeader =
      "Ziehung;Erwarteter Kontostand;Erwartete Auszahlung in %;Untere Grenze in %;Obere Grenze in %;"
      "Anna: Kontostand;Anna: Abweichung;Anna: Auszahlung in %;"
      "\"J\xC3\xB6rg;\"\"J\"\": Kontostand\";\"J\xC3\xB6rg;\"\"J\"\": Abweichung\";"
      "\"J\xC3\xB6rg;\"\"J\"\": Auszahlung in %\"\r\n";
  EXPECT_EQ(historyCsv(view, HistoryTab::kBalance, false),
            balanceHeader +
                "1;-0,75;40;0;1640;-1,25;-0,5;0;-1,25;-0,5;0\r\n"
                "4;-3;40;0;840;-5;-2;0;0;3;100\r\n"
                "16;-12;40;0;440;-10;2;50;100000000000000000000;100000000000000000000;500000000000000000000\r\n");
  EXPECT_EQ(
      historyCsv(view, HistoryTab::kBalance, true),
      balanceHeader + "16;-12;40;0;440;-10;2;50;100000000000000000000;100000000000000000000;500000000000000000000\r\n");
  EXPECT_EQ(historyCsv(view, HistoryTab::kClasses, false), kHeader + classes());
  EXPECT_EQ(historyCsv(view, HistoryTab::kNumbers, false), kHeader + numbers());
  EXPECT_EQ(historyCsv(view, HistoryTab::kTable, true), kHeader + kBalances + classes() + numbers());
}

// Before the first draw there is nothing to pay out and no number drawn.
TEST(HistoryCsv, AGameWithoutDrawsHasItsHeadersAndWhatItHas) {
  HistoryView view;
  EXPECT_EQ(historyCsv(view, HistoryTab::kBalance, false),
            "Ziehung;Erwarteter Kontostand;Erwartete Auszahlung in %;Untere Grenze in %;Obere Grenze in %\r\n");
  EXPECT_EQ(historyCsv(view, HistoryTab::kClasses, false), kHeader);
  view.players.push_back({"Anna", {{0, 0, 0, 0, 0, 0}}, {}, {}});
  const std::string csv = historyCsv(view, HistoryTab::kBalance, false);
  EXPECT_EQ(csv.substr(csv.find("\r\n") + 2), "0;0;;;;0;0;\r\n");
}

}  // namespace
}  // namespace lotto
