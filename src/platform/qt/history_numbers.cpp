/*
 * Turns numbers and whole table rows into German text for chart axes and table cells. Each numeric
 * text ends in germanNumber; the functions around it choose the decimals and add a unit or a sign.
 * rowTexts puts these together into the cells of one row, by the row's unit.
 */
#include "platform/qt/history_numbers.h"

#include <QLocale>
#include <algorithm>
#include <cmath>

#include "platform/codepage.h"

namespace lotto {
namespace {

QString fromCp1252(const std::string& text) { return QString::fromStdString(cp1252ToUtf8(text)); }

// As many decimals as a step of this size needs, and no more than 6.
int decimalsFor(double step) {
  if (step <= 0) return 0;
  // The 1e-9 absorbs rounding in the logarithm, so a step of 0.01 gives 2 and not 3. A step of 20
  // gives -1, raised to 0.
  return std::clamp(static_cast<int>(std::ceil(-std::log10(step) - 1e-9)), 0, 6);
}

QString optional(const std::optional<double>& value, int decimals) {
  return value ? germanNumber(*value, decimals) : QString();
}

const QLocale& german() {
  static const QLocale locale(QLocale::German, QLocale::Germany);
  return locale;
}

}  // namespace

QString germanNumber(double value, int decimals) {
  // -0,00 reads as a loss of nothing.
  if (std::abs(value) < 0.5 * std::pow(10.0, -decimals)) value = 0;
  return german().toString(value, 'f', decimals);
}

QString expectedText(double count) {
  // 0.0123 has the floor -2, so 4 decimals: "0,0123". A count of 0 must not reach the logarithm.
  const int decimals = count > 0 && count < 1 ? 2 - static_cast<int>(std::floor(std::log10(count))) : 2;
  return germanNumber(count, decimals);
}

QString axisText(double value, double step) {
  struct Short {
    double size;
    const char* name;
  };
  // The largest unit comes first, as the first match wins: 2500000 at a step of 500000 becomes
  // "2,5 Mio.".
  constexpr Short kShorts[] = {{1e12, "Bio."}, {1e9, "Mrd."}, {1e6, "Mio."}};
  for (const Short& unit : kShorts)
    if (std::abs(value) >= unit.size)
      return germanNumber(value / unit.size, decimalsFor(step / unit.size)) + u' ' + QLatin1String(unit.name);
  return germanNumber(value, decimalsFor(step));
}

QString chanceText(double p) {
  if (p >= 0.01) return germanNumber(p, 2);
  // Keeps two digits that are not zero: 0.00043 has the floor -4, so 5 decimals.
  if (p >= 1e-6) return germanNumber(p, 1 - static_cast<int>(std::floor(std::log10(p))));
  return QStringLiteral("< ") + germanNumber(1e-6, 6);
}

std::array<QString, kHistoryColumns.size()> rowTexts(const HistoryRow& row) {
  const bool count = row.unit == HistoryUnit::kCount;
  // Counts whole, their expectation as expected counts; amounts, percentages
  // and statistics with two decimals.
  QString value = germanNumber(row.value, count ? 0 : 2);
  if (row.unit == HistoryUnit::kChance) value = chanceText(row.value);
  QString expected;
  if (row.expected) expected = count ? expectedText(*row.expected) : germanNumber(*row.expected, 2);
  return {fromCp1252(std::string(areaName(row.area))),
          fromCp1252(row.player),
          fromCp1252(row.entry),
          value,
          expected,
          optional(row.deviation, 2),
          optional(row.sigmas, 2),
          optional(row.low, count ? 0 : 2),
          optional(row.high, count ? 0 : 2)};
}

}  // namespace lotto
