/*
 * Fills a game from a GameSetup without dialogs: it clears the old results, sizes and copies the
 * tips, takes over a partial system's rows if there are any, and then reports both steps to the
 * flow before the costs are computed.
 */
#include "state/game_setup.h"

#include "game/lotto.h"

namespace lotto {

void Lotto::setUpGame(const GameSetup& setup) {
  C_ROT = kDarkRed;
  C_H_ROT = kRed;
  C_BLAU = kDarkBlue;
  C_H_GRAU = kLightGrey;
  P_V_AR_LOESCHEN();
  L_ANZAHL = static_cast<int>(setup.tips.size());
  L_MENGE_SY_ZAHLEN = setup.tips.empty() ? 0 : static_cast<int>(setup.tips.front().size());
  // Needs both counts set above, as they size the tables the loop fills.
  P_TIPZAHLEN_LOESCHEN();
  for (int p = 1; p <= L_ANZAHL; ++p) {
    const auto player = static_cast<std::size_t>(p - 1);
    if (player < setup.names.size()) X_NAME(p) = setup.names[player];
    for (int m = 1; m <= L_MENGE_SY_ZAHLEN; ++m)
      L_TIP_ZAHLEN(p, m) = setup.tips[player][static_cast<std::size_t>(m - 1)];
  }
  if (!setup.rows.empty()) {
    L_SYS_REIHEN = static_cast<int>(setup.rows.size());
    L_SYS_ZAHLEN.create(6, L_SYS_REIHEN);
    for (int r = 1; r <= L_SYS_REIHEN; ++r)
      for (int j = 1; j <= 6; ++j)
        L_SYS_ZAHLEN(j, r) = setup.rows[static_cast<std::size_t>(r - 1)][static_cast<std::size_t>(j - 1)];
  }
  flow().systemDefined(setup.rows.empty());
  flow().tipsEntered();
  P_AUSGABEN_BERECHNUNG();
}

}  // namespace lotto
