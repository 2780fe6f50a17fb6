#include "platform/history_csv.h"

#include <cstdint>
#include <optional>
#include <string_view>

#include "platform/codepage.h"
#include "platform/csv_fields.h"
#include "platform/history_rows.h"

namespace lotto {
namespace {

std::string decimal(double value) { return csvDecimal(value, kGermanCsv); }

std::string decimal(const std::optional<double>& value) { return value ? decimal(*value) : std::string(); }

// A text of code page 1252 in UTF-8, quoted where it holds a separator, a
// quote or a line end.
std::string field(std::string_view cp1252) { return csvText(cp1252ToUtf8(cp1252), kGermanCsv); }

// A line of each bucket's first point where it has more than one, and of
// its last; both stand at draws of their own. The lowest and highest
// balances between them have none and are the chart's alone.
std::string balanceCsv(const HistoryView& view, bool logarithmic) {
  std::string csv = "Ziehung;Erwarteter Kontostand;Erwartete Auszahlung in %;Untere Grenze in %;Obere Grenze in %";
  for (const HistoryPlayer& player : view.players)
    for (const char* column : {": Kontostand", ": Abweichung", ": Auszahlung in %"})
      csv += ';' + field(player.name + column);
  csv += kCsvLineEnd;
  if (view.players.empty()) return csv;
  auto series = [logarithmic](const HistoryPlayer& player) -> const std::vector<BalanceSpan>& {
    return logarithmic ? player.logBalance : player.balance;
  };
  auto line = [&](std::size_t bucket, std::int64_t draw, double BalanceSpan::*value) {
    const double draws = static_cast<double>(draw);
    const double expected = expectedBalance(view, draws);
    const bool paid = view.stake > 0 && draw > 0;  // a payout needs stakes
    const PayoutRange range = payoutRange(view, draws);
    csv += std::to_string(draw) + ';' + decimal(expected) + ';';
    if (paid)
      csv += decimal(range.expected) + ';' + decimal(range.low) + ';' + decimal(range.high);
    else
      csv += ";;";
    for (const HistoryPlayer& player : view.players) {
      const std::vector<BalanceSpan>& spans = series(player);
      if (bucket >= spans.size()) {
        csv += ";;;";
        continue;
      }
      const double balance = spans[bucket].*value;
      csv += ';' + decimal(balance) + ';' + decimal(balance - expected) + ';';
      if (paid) csv += decimal(100 * (balance + draws * view.stake) / (draws * view.stake));
    }
    csv += kCsvLineEnd;
  };
  const std::vector<BalanceSpan>& buckets = series(view.players.front());
  for (std::size_t b = 0; b < buckets.size(); ++b) {
    if (buckets[b].firstDraw != buckets[b].lastDraw) line(b, buckets[b].firstDraw, &BalanceSpan::first);
    line(b, buckets[b].lastDraw, &BalanceSpan::last);
  }
  return csv;
}

// The table's rows of the areas asked for.
template <class Wanted>
std::string rowsCsv(const HistoryView& view, Wanted wanted) {
  std::string csv;
  for (const std::string_view column : kHistoryColumns) csv += (csv.empty() ? "" : ";") + field(column);
  csv += kCsvLineEnd;
  for (const HistoryRow& row : historyRows(view)) {
    if (!wanted(row.area)) continue;
    csv += field(areaName(row.area)) + ';' + field(row.player) + ';' + field(row.entry) + ';' + decimal(row.value) +
           ';' + decimal(row.expected) + ';' + decimal(row.deviation) + ';' + decimal(row.sigmas) + ';' +
           decimal(row.low) + ';' + decimal(row.high);
    csv += kCsvLineEnd;
  }
  return csv;
}

}  // namespace

std::string historyCsv(const HistoryView& view, HistoryTab tab, bool logarithmic) {
  switch (tab) {
    case HistoryTab::kBalance:
      return balanceCsv(view, logarithmic);
    case HistoryTab::kClasses:
      return rowsCsv(view, [](HistoryArea area) { return area == HistoryArea::kClass; });
    case HistoryTab::kNumbers:
      return rowsCsv(view,
                     [](HistoryArea area) { return area == HistoryArea::kNumber || area == HistoryArea::kUniformity; });
    case HistoryTab::kTable:
      break;
  }
  return rowsCsv(view, [](HistoryArea) { return true; });
}

}  // namespace lotto
