/*
 * Recomputes the players' stakes, balances and return percentage from winnings and draw count
 * before the panel is drawn.
 */
#include "game/balance.h"

#include "game/lotto.h"

namespace lotto {

void Lotto::updatePanelValues() {
  for (int p = 1; p <= kMaxPlayers && p <= L_ANZAHL; ++p) {
    const Balance money = balanceOf(D_GEWINN(p), L_ZIEHUNG, D_S_YSTEM);
    D_KOSTEN(p) = money.stakes;
    D_SALDO(p) = money.balance;
    // One value serves all players: the last to reach kPercentFrom sets it, else it stays.
    if (D_GEWINN(p) >= kPercentFrom) L_PROZENT = returnPercent(D_GEWINN(p), D_KOSTEN(p));
  }
}

void Lotto::P_TREFFER_PRINTEN() {
  updatePanelValues();
  drawPanel();
}

void Lotto::P_PROZ_ENT(int player) {
  L_JAHRE = L_ZIEHUNG / kDrawsPerYear;
  L_PROZENT = percentOf(D_GEWINN(player), D_KOSTEN(player));
}

}  // namespace lotto
