// What the window "Lotto - Verlauf" tells of a game against its odds, as
// the rows of its tab "Tabelle": each player's balance and payout, his
// classes, the drawn numbers and their test for equal chances. The table
// shows them and its CSV holds them, in the same columns.
#pragma once

#include <array>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/history_view.h"

namespace lotto {

enum class HistoryArea { kBalance, kPayout, kClass, kNumber, kUniformity };

// How a row's numbers read: amounts in DM, percentages, counts, a test's
// statistic or its p-value.
enum class HistoryUnit { kMoney, kPercent, kCount, kStatistic, kChance };

struct HistoryRow {
  HistoryArea area = HistoryArea::kBalance;
  HistoryUnit unit = HistoryUnit::kMoney;
  std::string player;  // code page 1252, as all texts here; empty for the numbers
  std::string entry;
  double value = 0;
  // Against the odds, where the row has them: the expected value, the
  // difference, the difference in standard deviations, and the range that
  // holds the value in 95 % of random games.
  std::optional<double> expected, deviation, sigmas, low, high;
};

// The columns, and the name of each area.
inline constexpr std::array<std::string_view, 9> kHistoryColumns = {
    "Bereich", "Spieler", "Eintrag", "Wert", "Erwartet", "Abweichung", "in Std.-Abw.", "Untere Grenze", "Obere Grenze"};
std::string_view areaName(HistoryArea area);

std::vector<HistoryRow> historyRows(const HistoryView& view);

// A count with a dot between its groups of three digits, as German has it.
std::string groupedCount(std::int64_t count);

// A player's expected balance, DM, and the range of his payout in percent
// of his stakes that the odds give, after `draws` draws.
double expectedBalance(const HistoryView& view, double draws);
struct PayoutRange {
  double expected = 0;
  double low = 0;
  double high = 0;
};
PayoutRange payoutRange(const HistoryView& view, double draws);

}  // namespace lotto
