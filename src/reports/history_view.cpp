#include <algorithm>
#include <array>
#include <cmath>

#include "game/lotto.h"
#include "reports/statistics.h"

namespace lotto {
namespace {

static_assert(kHistoryClasses == kWinClassCount);

// Each random draw counts seven different numbers of the 49: a number's
// count is binomial with a seventh, and the counts share their sum, so the
// chi-square sum of their squared deviations is 7/8 of a chi-square
// variable of 48 degrees of freedom.
constexpr double kNumberChance = 1.0 / 7;
constexpr int kNumberDegrees = 48;
constexpr double kSharedSum = 8.0 / 7;

void countNumbers(const DrawnNumbers& numbers, HistoryView& view) {
  Count drawn = 0;
  for (int number = 1; number <= 49; ++number) {
    view.numbers[static_cast<std::size_t>(number - 1)] = numbers.L_GEZ_LOTTO_ZAHLEN(number);
    drawn += numbers.L_GEZ_LOTTO_ZAHLEN(number);
  }
  // Only random draws count their numbers, seven each.
  const double draws = static_cast<double>(drawn) / 7;
  view.expectedPerNumber = static_cast<double>(drawn) / 49;
  view.numberDeviation = std::sqrt(draws * kNumberChance * (1 - kNumberChance));
  if (drawn == 0) return;
  double sum = 0;
  for (const Count count : view.numbers) {
    const double deviation = static_cast<double>(count) - view.expectedPerNumber;
    sum += deviation * deviation / view.expectedPerNumber;
  }
  view.chiSquare = kSharedSum * sum;
  view.uniformity = chiSquareTail(view.chiSquare, kNumberDegrees);
}

}  // namespace

HistoryView makeHistoryView(const SystemChoice& system, const Tickets& tickets, const Results& results,
                            const DrawnNumbers& drawn, const Run& run, const DrawOdds& odds) {
  HistoryView view;
  view.draws = run.L_ZIEHUNG;
  view.drawsPerYear = kDrawsPerYear;
  view.stake = system.D_S_YSTEM;
  view.meanWin = odds.meanWin;
  view.winDeviation = std::sqrt(odds.winVariance);
  // The draws are independent: the counts of N draws have N times the mean
  // and the variance of one draw's.
  const double draws = static_cast<double>(run.L_ZIEHUNG);
  std::array<ClassWins, kHistoryClasses> expected{};
  for (std::size_t c = 0; c < kWinClassCount; ++c) {
    const double mean = draws * odds.classMean[c];
    const double dispersion = odds.classMean[c] > 0 ? odds.classVariance[c] / odds.classMean[c] : 0;
    const CountRange range = countRange(mean, dispersion, kHistoryLevel);
    expected[c] = {0, mean, std::sqrt(draws * odds.classVariance[c]), range.low, range.high};
  }
  for (int p = 1; p <= std::clamp(tickets.L_ANZAHL, 0, kMaxPlayers); ++p) {
    HistoryPlayer& player = view.players.emplace_back();
    player.name = tickets.X_NAME(p);
    player.balance = results.balanceHistory.spans(p - 1);
    player.logBalance = results.balanceHistory.logSpans(p - 1);
    player.classes = expected;
    const ClassCounts wins = classCounts(results, p);
    for (std::size_t c = 0; c < kWinClassCount; ++c) player.classes[c].achieved = wins[c];
  }
  countNumbers(drawn, view);
  return view;
}

}  // namespace lotto
