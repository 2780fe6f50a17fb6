#include "cli/report.h"

#include <algorithm>

#include "platform/codepage.h"

namespace lotto {
namespace {

std::int64_t rowsOfSix(std::int32_t numbers) {
  std::int64_t rows = 1;
  for (std::int64_t k = 1; k <= 6; ++k) rows = rows * (numbers - 6 + k) / k;
  return rows;
}

HistoryReport historyOf(const Table2<std::int64_t>& history, int player, Count count) {
  HistoryReport report{count, std::min<Count>(count, history.columns()), {}};
  for (int k = 1; k <= report.kept && static_cast<std::size_t>(k) <= kToldHistoryEntries; ++k)
    report.first.push_back(history(player, k));
  return report;
}

}  // namespace

Report gameReport(Lotto& game) {
  Report report;
  report.fullSystem = game.C_VOLL_SYS == 1;
  report.numbers = game.L_MENGE_SY_ZAHLEN;
  report.rows = report.fullSystem ? rowsOfSix(game.L_MENGE_SY_ZAHLEN) : game.L_SYS_REIHEN;
  report.stakePerDraw = game.D_S_YSTEM;
  report.draws = game.L_ZIEHUNG;
  game.updatePanelValues();
  for (int p = 1; p <= game.L_ANZAHL; ++p) {
    PlayerReport& player = report.players.emplace_back();
    player.name = cp1252ToUtf8(game.X_NAME(p));
    for (int m = 1; m <= game.L_MENGE_SY_ZAHLEN; ++m) player.tips.push_back(game.L_TIP_ZAHLEN(p, m));
    player.classes = classCounts(game, p);
    player.winnings = game.D_GEWINN(p);
    player.stakes = game.D_KOSTEN(p);
    player.balance = game.D_SALDO(p);
    game.P_PROZ_ENT(p);
    player.percent = game.L_PROZENT;
    player.histories = {historyOf(game.L_FUENFER, p, game.L_FUENF(p)), historyOf(game.L_FUENFERZ, p, game.L_FUENFZ(p)),
                        historyOf(game.L_SECHSER, p, game.L_SECHS(p)), historyOf(game.L_SECHSERS, p, game.L_SECHSS(p))};
  }
  for (int number = 1; number <= 49; ++number)
    report.frequencies[static_cast<std::size_t>(number - 1)] = game.L_GEZ_LOTTO_ZAHLEN(number);
  return report;
}

}  // namespace lotto
