// The data of the tabs of the window "Lotto - Verlauf" as CSV text, for a
// spreadsheet: UTF-8, fields separated by ";", numbers with a decimal comma,
// a header line first, every line ending in CR LF. Each tab's file holds
// what the tab shows, in one layout of columns.
#pragma once

#include <string>

#include "platform/history_view.h"

namespace lotto {

enum class HistoryTab {
  kBalance,  // "Kontostand": a line per point of the series shown, the odds' and each player's columns
  kClasses,  // "Gewinnklassen": the table's rows of the classes
  kNumbers,  // "Gezogene Zahlen": the table's rows of the numbers and of their test
  kTable,    // "Tabelle": the table's rows
};

// `logarithmic`: the balances in their logarithmic stretches, as a chart of
// a logarithmic draw axis shows them.
std::string historyCsv(const HistoryView& view, HistoryTab tab, bool logarithmic);

}  // namespace lotto
