#include "platform/history_csv.h"

#include <cstdint>
#include <string_view>

#include "platform/codepage.h"
#include "platform/csv_fields.h"

namespace lotto {
namespace {

std::string decimal(double value) { return csvDecimal(value, kGermanCsv); }

// A name in UTF-8, quoted where it holds a separator, a quote or a line end.
std::string nameField(const std::string& name) { return csvText(cp1252ToUtf8(name), kGermanCsv); }

// A line of each bucket's first point where it has more than one, and of
// its last; both stand at draws of their own. The lowest and highest
// balances between them have none and are the chart's alone.
std::string balanceCsv(const HistoryView& view) {
  std::string csv = "Ziehung";
  for (const HistoryPlayer& player : view.players) csv += ';' + nameField(player.name);
  csv += kCsvLineEnd;
  if (view.players.empty()) return csv;
  auto line = [&](std::size_t bucket, std::int64_t draw, double BalanceSpan::*value) {
    csv += std::to_string(draw);
    for (const HistoryPlayer& player : view.players) {
      csv += ';';
      if (bucket < player.balance.size()) csv += decimal(player.balance[bucket].*value);
    }
    csv += kCsvLineEnd;
  };
  const std::vector<BalanceSpan>& buckets = view.players.front().balance;
  for (std::size_t b = 0; b < buckets.size(); ++b) {
    if (buckets[b].firstDraw != buckets[b].lastDraw) line(b, buckets[b].firstDraw, &BalanceSpan::first);
    line(b, buckets[b].lastDraw, &BalanceSpan::last);
  }
  return csv;
}

std::string classesCsv(const HistoryView& view) {
  std::string csv = "Spieler;Klasse;Erreicht;Erwartet";
  csv += kCsvLineEnd;
  for (const HistoryPlayer& player : view.players)
    for (std::size_t c = 0; c < kHistoryClasses; ++c) {
      csv += nameField(player.name) + ';' + std::string(kHistoryClassNames[c]) + ';' +
             std::to_string(player.classes[c].achieved) + ';' + decimal(player.classes[c].expected);
      csv += kCsvLineEnd;
    }
  return csv;
}

std::string numbersCsv(const HistoryView& view) {
  std::string csv = "Zahl;Anzahl;Erwartet";
  csv += kCsvLineEnd;
  for (std::size_t n = 0; n < view.numbers.size(); ++n) {
    csv += std::to_string(n + 1) + ';' + std::to_string(view.numbers[n]) + ';' + decimal(view.expectedPerNumber);
    csv += kCsvLineEnd;
  }
  return csv;
}

}  // namespace

std::string historyCsv(const HistoryView& view, HistoryTab tab) {
  switch (tab) {
    case HistoryTab::kBalance:
      return balanceCsv(view);
    case HistoryTab::kClasses:
      return classesCsv(view);
    case HistoryTab::kNumbers:
      return numbersCsv(view);
    case HistoryTab::kTable:
      break;
  }
  return classesCsv(view) + std::string(kCsvLineEnd) + numbersCsv(view);
}

}  // namespace lotto
