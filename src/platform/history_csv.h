// The data of the tabs of the window "Lotto - Verlauf" as CSV text, for a
// spreadsheet: UTF-8, fields separated by ";", numbers with a decimal comma,
// a header line first, every line ending in CR LF.
#pragma once

#include <string>

#include "platform/history_view.h"

namespace lotto {

enum class HistoryTab {
  kBalance,  // "Kontostand": "Ziehung" and a column per player
  kClasses,  // "Gewinnklassen": a line per player and class
  kNumbers,  // "Gezogene Zahlen": a line per number
  kTable,    // "Tabelle": the classes, an empty line, the numbers
};

std::string historyCsv(const HistoryView& view, HistoryTab tab);

}  // namespace lotto
