/*
 * Turns a HistoryView into the flat rows of the table. historyRows() appends them area by area:
 * add() starts a row with its value, and against() fills in the comparison with the odds where
 * there is one. The expectations and ranges of balance and payout come from expectedBalance() and
 * payoutRange(), which take the number of draws as an argument.
 */
#include "platform/history_rows.h"

#include <algorithm>
#include <cmath>

namespace lotto {
namespace {

constexpr int kNumberDegrees = 48;  // of the test of the 49 counts, which share their sum

// The reference points into the vector and holds only until the next add(), which may move the
// rows; each caller finishes its row first.
HistoryRow& add(std::vector<HistoryRow>& rows, HistoryArea area, HistoryUnit unit, const std::string& player,
                const std::string& entry, double value) {
  HistoryRow& row = rows.emplace_back();
  row.area = area;
  row.unit = unit;
  row.player = player;
  row.entry = entry;
  row.value = value;
  return row;
}

// The value against its expectation, with the standard deviation of both.
void against(HistoryRow& row, double expected, double deviation, double low, double high) {
  row.expected = expected;
  row.deviation = row.value - expected;
  // Without a spread the distance has no measure, and sigmas stays empty.
  if (deviation > 0) row.sigmas = (row.value - expected) / deviation;
  row.low = low;
  row.high = high;
}

// The last value of the last span is the balance now; 0 before there is a span.
double balanceOf(const HistoryPlayer& player) { return player.balance.empty() ? 0 : player.balance.back().last; }

}  // namespace

std::string_view areaName(HistoryArea area) {
  switch (area) {
    case HistoryArea::kBalance:
      return "Kontostand in DM";
    case HistoryArea::kPayout:
      return "Auszahlung in %";
    case HistoryArea::kClass:
      return "Gewinnklasse";
    case HistoryArea::kNumber:
      return "Gezogene Zahl";
    case HistoryArea::kUniformity:
      break;
  }
  return "Gleichverteilung";
}

std::string groupedCount(std::int64_t count) {
  const std::string digits = std::to_string(count < 0 ? -count : count);
  std::string grouped = count < 0 ? "-" : "";
  for (std::size_t i = 0; i < digits.size(); ++i) {
    // A dot goes in where the digits left are a multiple of three: in 1234567 before i = 1 and i =
    // 4, giving 1.234.567.
    if (i > 0 && (digits.size() - i) % 3 == 0) grouped += '.';
    grouped += digits[i];
  }
  return grouped;
}

double expectedBalance(const HistoryView& view, double draws) { return draws * (view.meanWin - view.stake); }

// The winnings spread with the root of the draws but the stakes grow with the draws themselves, so
// the range narrows as 1 / sqrt(draws). With a stake of 10, a mean win of 5, a deviation of 50 and
// 100 draws, 50 % is expected with a spread of 100, so the range is 0 to 150: a payout cannot be
// negative.
PayoutRange payoutRange(const HistoryView& view, double draws) {
  if (view.stake <= 0 || draws <= 0) return {};
  const double expected = 100 * view.meanWin / view.stake;
  const double spread = 100 * kHistorySpread * view.winDeviation / (view.stake * std::sqrt(draws));
  return {expected, std::max(0.0, expected - spread), expected + spread};
}

std::vector<HistoryRow> historyRows(const HistoryView& view) {
  std::vector<HistoryRow> rows;
  const double draws = static_cast<double>(view.draws);
  const std::string after = "nach " + groupedCount(view.draws) + " Ziehungen";
  // A balance's standard deviation, that of the winnings: the stakes are fixed.
  const double spread = view.winDeviation * std::sqrt(draws);
  for (const HistoryPlayer& player : view.players) {
    HistoryRow& row = add(rows, HistoryArea::kBalance, HistoryUnit::kMoney, player.name, after, balanceOf(player));
    const double expected = expectedBalance(view, draws);
    // A player can lose no more than his stakes, which bounds the range below: 100 draws at 10 DM
    // stop it at -1000.
    against(row, expected, spread, std::max(-draws * view.stake, expected - kHistorySpread * spread),
            expected + kHistorySpread * spread);
  }
  // Without stakes there is nothing to take a percentage of, and the division below would be by
  // zero.
  if (view.stake > 0 && view.draws > 0)
    for (const HistoryPlayer& player : view.players) {
      const double stakes = draws * view.stake;
      // Balance plus stakes gives the winnings back: -400 after stakes of 1000 means 600 won, a
      // payout of 60 %.
      HistoryRow& row = add(rows, HistoryArea::kPayout, HistoryUnit::kPercent, player.name, after,
                            100 * (balanceOf(player) + stakes) / stakes);
      const PayoutRange range = payoutRange(view, draws);
      against(row, range.expected, 100 * spread / stakes, range.low, range.high);
    }
  for (const HistoryPlayer& player : view.players)
    for (std::size_t c = 0; c < kHistoryClasses; ++c) {
      const ClassWins& wins = player.classes[c];
      HistoryRow& row = add(rows, HistoryArea::kClass, HistoryUnit::kCount, player.name,
                            std::string(kHistoryClassNames[c]), static_cast<double>(wins.achieved));
      against(row, wins.expected, wins.deviation, wins.low, wins.high);
    }
  for (std::size_t n = 0; n < view.numbers.size(); ++n) {
    // Index 0 counts the number 1. The player stays empty, as the draws are the same for all.
    HistoryRow& row = add(rows, HistoryArea::kNumber, HistoryUnit::kCount, {}, std::to_string(n + 1),
                          static_cast<double>(view.numbers[n]));
    const double expected = view.expectedPerNumber;
    const double deviation = view.numberDeviation;
    against(row, expected, deviation, std::max(0.0, expected - kHistorySpread * deviation),
            expected + kHistorySpread * deviation);
  }
  // A chi-square variable has its degrees of freedom as mean and twice them as variance.
  HistoryRow& test = add(rows, HistoryArea::kUniformity, HistoryUnit::kStatistic, {},
                         "Chi-Quadrat mit " + std::to_string(kNumberDegrees) + " Freiheitsgraden", view.chiSquare);
  // Filled in directly, as this row gets no range. The deviation is sqrt(96), about 9.8, so a
  // statistic of 67.6 lies about 2 standard deviations above 48. With no expected count the
  // comparison stays empty.
  if (view.expectedPerNumber > 0) {
    test.expected = kNumberDegrees;
    test.deviation = view.chiSquare - kNumberDegrees;
    test.sigmas = (view.chiSquare - kNumberDegrees) / std::sqrt(2.0 * kNumberDegrees);
  }
  // The p-value stands alone, without an expectation or range.
  add(rows, HistoryArea::kUniformity, HistoryUnit::kChance, {}, "p-Wert", view.uniformity);
  return rows;
}

}  // namespace lotto
