/*
 * Compares the exact text historyCsv gives for the tabs of a hand-built HistoryView. twoPlayers()
 * supplies the view, while kClasses and numbers() spell out two of the tabs, which the table tab
 * must repeat one after the other. Expected text is UTF-8 with semicolons, decimal commas and CRLF
 * line ends.
 */
#include "platform/history_csv.h"

#include <gtest/gtest.h>

#include <string>

namespace lotto {
namespace {

// Anna, and a name of code page 1252 with a separator and quotes in it.
HistoryView twoPlayers() {
  HistoryView view;
  view.draws = 4;
  // The second span covers draws 2 to 4: the balance tab shows -2.5 at draw 2 and 3.75 at draw 4,
  // but not the extremes -5 and 12.5.
  HistoryPlayer anna{"Anna", {{1, 1, -1.25, -1.25, -1.25, -1.25}, {2, 4, -2.5, -5, 12.5, 3.75}}, {}};
  anna.classes[0] = {12, 12.5};
  // Small enough that default formatting would use an exponent; the CSV must spell it 0,0000037.
  anna.classes[1] = {0, 3.7e-6};
  anna.classes[2] = {3, 1234567.25};
  HistoryPlayer joerg{"J\xF6rg;\"J\"", {{1, 1, -1.25, -1.25, -1.25, -1.25}, {2, 4, 0, -0.5, 1e20, 1e20}}, {}};
  view.players = {anna, joerg};
  // Index n stands for number n + 1, so number 1 has 0 and number 49 has 144.
  for (int n = 0; n < 49; ++n) view.numbers[static_cast<std::size_t>(n)] = 3 * n;
  view.expectedPerNumber = 7.5;
  return view;
}

// Classes left unset in the view still get their line, with 0;0.
const std::string kClasses =
    "Spieler;Klasse;Erreicht;Erwartet\r\n"
    "Anna;3 er;12;12,5\r\n"
    "Anna;3 er mit Zusatzzahl;0;0,0000037\r\n"
    "Anna;4 er;3;1234567,25\r\n"
    "Anna;5 er;0;0\r\n"
    "Anna;5 er mit Zusatzzahl;0;0\r\n"
    "Anna;6 er;0;0\r\n"
    "Anna;6 er mit Superzahl;0;0\r\n"
    "\"J\xC3\xB6rg;\"\"J\"\"\";3 er;0;0\r\n"
    "\"J\xC3\xB6rg;\"\"J\"\"\";3 er mit Zusatzzahl;0;0\r\n"
    "\"J\xC3\xB6rg;\"\"J\"\"\";4 er;0;0\r\n"
    "\"J\xC3\xB6rg;\"\"J\"\"\";5 er;0;0\r\n"
    "\"J\xC3\xB6rg;\"\"J\"\"\";5 er mit Zusatzzahl;0;0\r\n"
    "\"J\xC3\xB6rg;\"\"J\"\"\";6 er;0;0\r\n"
    "\"J\xC3\xB6rg;\"\"J\"\"\";6 er mit Superzahl;0;0\r\n";

std::string numbers() {
  std::string csv = "Zahl;Anzahl;Erwartet\r\n";
  for (int n = 1; n <= 49; ++n) csv += std::to_string(n) + ";" + std::to_string(3 * (n - 1)) + ";7,5\r\n";
  return csv;
}

TEST(HistoryCsv, EachTabAsTheBytesOfASpreadsheet) {
  const HistoryView view = twoPlayers();
  // A bucket of one point gives one line, a longer one its first and its last.
  EXPECT_EQ(historyCsv(view, HistoryTab::kBalance),
            "Ziehung;Anna;\"J\xC3\xB6rg;\"\"J\"\"\"\r\n"
            "1;-1,25;-1,25\r\n"
            "2;-2,5;0\r\n"
            "4;3,75;100000000000000000000\r\n");
  EXPECT_EQ(historyCsv(view, HistoryTab::kClasses), kClasses);
  EXPECT_EQ(historyCsv(view, HistoryTab::kNumbers), numbers());
  // An empty line separates the two parts.
  EXPECT_EQ(historyCsv(view, HistoryTab::kTable), kClasses + "\r\n" + numbers());
}

TEST(HistoryCsv, AGameWithoutPlayersHasOnlyItsHeaders) {
  const HistoryView view;
  EXPECT_EQ(historyCsv(view, HistoryTab::kBalance), "Ziehung\r\n");
  EXPECT_EQ(historyCsv(view, HistoryTab::kClasses), "Spieler;Klasse;Erreicht;Erwartet\r\n");
}

}  // namespace
}  // namespace lotto
