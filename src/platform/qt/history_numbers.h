// Numbers as the window "Lotto - Verlauf" writes them: German, with a
// decimal comma and dots between groups of three digits, never with an
// exponent; long ones on the axes as "Mio." and "Mrd.".
#pragma once

#include <QString>
#include <array>

#include "platform/history_rows.h"

namespace lotto {

// With so many decimals.
QString germanNumber(double value, int decimals);
// Two decimals; below 1, as of an expected six with Superzahl, three digits
// that are not zero.
QString expectedText(double count);
// A value of an axis whose ticks lie `step` apart: millions and milliards
// in short, as few decimals as the step needs.
QString axisText(double value, double step);
// A chance of a test, "0,43", the small ones with the digits they need.
QString chanceText(double p);
// The cells of a row of the table, in the order of kHistoryColumns.
std::array<QString, kHistoryColumns.size()> rowTexts(const HistoryRow& row);

}  // namespace lotto
