// The data of the window "Lotto - Verlauf" as CSV text for a spreadsheet:
// UTF-8, fields split by semicolons, a header line first, numbers with a
// decimal comma.
#pragma once

#include <string>

#include "platform/history_view.h"

namespace lotto {

// How often each number 1..49 was drawn, with the count expected.
std::string numbersCsv(const HistoryView& view);
// Each player's balance, one line to a stretch of draws.
std::string balanceCsv(const HistoryView& view);
// Each player's winning classes, achieved and expected.
std::string classesCsv(const HistoryView& view);
// What the table of the window shows: classes, numbers and last balances.
std::string tableCsv(const HistoryView& view);

}  // namespace lotto
