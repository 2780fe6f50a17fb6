/*
 * Copies the game's state after a run into a Report that the text, JSON and CSV writers share. The
 * game's tables count players, numbers and list entries from 1, the report's vectors and arrays
 * from 0. gameReport goes player by player, with historyOf cutting each list of big wins to the
 * entries told.
 */
#include "cli/report.h"

#include <algorithm>

#include "game/balance.h"
#include "game/class_ledger.h"
#include "platform/codepage.h"

namespace lotto {
namespace {

std::int64_t rowsOfSix(std::int32_t numbers) {
  std::int64_t rows = 1;
  // After step k the product is the binomial of numbers - 6 + k over k, so each division is exact.
  // For 8 numbers: 3, 6, 10, 15, 21, 28 rows.
  for (std::int64_t k = 1; k <= 6; ++k) rows = rows * (numbers - 6 + k) / k;
  return rows;
}

HistoryReport historyOf(const Table2<std::int64_t>& history, int player, Count count) {
  // More wins than the list has columns are still counted, but no draw is held for them.
  HistoryReport report{count, std::min<Count>(count, history.columns()), {}};
  for (int k = 1; k <= report.kept && static_cast<std::size_t>(k) <= kToldHistoryEntries; ++k)
    report.first.push_back(history(player, k));
  return report;
}

}  // namespace

Report gameReport(const SystemChoice& system, const Tickets& tickets, const Results& results, const DrawnNumbers& drawn,
                  const Run& run) {
  Report report;
  report.fullSystem = system.C_VOLL_SYS == 1;
  report.numbers = system.L_MENGE_SY_ZAHLEN;
  report.rows = report.fullSystem ? rowsOfSix(system.L_MENGE_SY_ZAHLEN) : system.L_SYS_REIHEN;
  report.stakePerDraw = system.D_S_YSTEM;
  report.draws = run.L_ZIEHUNG;
  for (int p = 1; p <= tickets.L_ANZAHL; ++p) {
    PlayerReport& player = report.players.emplace_back();
    player.name = cp1252ToUtf8(tickets.X_NAME(p));
    for (int m = 1; m <= system.L_MENGE_SY_ZAHLEN; ++m) player.tips.push_back(tickets.L_TIP_ZAHLEN(p, m));
    player.classes = classCounts(results, p);
    player.winnings = results.D_GEWINN(p);
    const Balance money = balanceOf(player.winnings, run.L_ZIEHUNG, system.D_S_YSTEM);
    player.stakes = money.stakes;
    player.balance = money.balance;
    player.percent = percentOf(player.winnings, player.stakes);
    // The writers label these four by position, so their order must match the names and keys
    // there.
    player.histories = {
        historyOf(results.L_FUENFER, p, results.L_FUENF(p)), historyOf(results.L_FUENFERZ, p, results.L_FUENFZ(p)),
        historyOf(results.L_SECHSER, p, results.L_SECHS(p)), historyOf(results.L_SECHSERS, p, results.L_SECHSS(p))};
  }
  for (int number = 1; number <= 49; ++number)
    report.frequencies[static_cast<std::size_t>(number - 1)] = drawn.L_GEZ_LOTTO_ZAHLEN(number);
  return report;
}

}  // namespace lotto
