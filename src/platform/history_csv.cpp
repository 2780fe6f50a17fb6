#include "platform/history_csv.h"

#include <charconv>

#include "platform/codepage.h"

namespace lotto {
namespace {

constexpr const char* kClassNames[kHistoryClasses] = {"3er", "3er mit Zusatzzahl", "4er", "5er", "5er mit Zusatzzahl",
                                                      "6er", "6er mit Superzahl"};

// Two decimals with a comma, as a German spreadsheet reads them.
std::string decimal(double value) {
  char text[64];
  const auto end = std::to_chars(text, text + sizeof text, value, std::chars_format::fixed, 2).ptr;
  std::string result(text, end);
  if (const auto point = result.find('.'); point != std::string::npos) result[point] = ',';
  return result;
}

std::string classLines(const HistoryView& view) {
  std::string text;
  for (const HistoryPlayer& player : view.players)
    for (int c = 0; c < kHistoryClasses; ++c)
      text += cp1252ToUtf8(player.name) + ";" + kClassNames[c] + ";" + std::to_string(player.classes[c].achieved) +
              ";" + decimal(player.classes[c].expected) + "\n";
  return text;
}

std::string numberLines(const HistoryView& view) {
  std::string text;
  for (std::size_t n = 0; n < view.numbers.size(); ++n)
    text +=
        std::to_string(n + 1) + ";" + std::to_string(view.numbers[n]) + ";" + decimal(view.expectedPerNumber) + "\n";
  return text;
}

}  // namespace

std::string numbersCsv(const HistoryView& view) { return "Zahl;Anzahl;Erwartet\n" + numberLines(view); }

std::string balanceCsv(const HistoryView& view) {
  std::string text = "Spieler;Von Ziehung;Bis Ziehung;Anfang;Tiefstand;Hochstand;Ende\n";
  for (const HistoryPlayer& player : view.players)
    for (const BalanceSpan& span : player.balance)
      text += cp1252ToUtf8(player.name) + ";" + std::to_string(span.firstDraw) + ";" + std::to_string(span.lastDraw) +
              ";" + decimal(span.first) + ";" + decimal(span.low) + ";" + decimal(span.high) + ";" +
              decimal(span.last) + "\n";
  return text;
}

std::string classesCsv(const HistoryView& view) {
  return "Spieler;Gewinnklasse;Erreicht;Erwartet\n" + classLines(view);
}

std::string tableCsv(const HistoryView& view) {
  std::string text = "Spieler;Gewinnklasse;Erreicht;Erwartet\n" + classLines(view);
  text += "\nZahl;Anzahl;Erwartet\n" + numberLines(view);
  text += "\nSpieler;Kontostand\n";
  for (const HistoryPlayer& player : view.players)
    text += cp1252ToUtf8(player.name) + ";" + decimal(player.balance.empty() ? 0 : player.balance.back().last) + "\n";
  return text;
}

}  // namespace lotto
