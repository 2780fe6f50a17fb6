#include "state/game_setup.h"

namespace lotto {

void setUpGame(Lotto& game, const GameSetup& setup) {
  game.C_ROT = kDarkRed;
  game.C_H_ROT = kRed;
  game.C_BLAU = kDarkBlue;
  game.C_H_GRAU = kLightGrey;
  game.P_V_AR_LOESCHEN();
  game.L_ANZAHL = static_cast<int>(setup.tips.size());
  game.L_MENGE_SY_ZAHLEN = setup.tips.empty() ? 0 : static_cast<int>(setup.tips.front().size());
  game.P_TIPZAHLEN_LOESCHEN();
  for (int p = 1; p <= game.L_ANZAHL; ++p) {
    const auto player = static_cast<std::size_t>(p - 1);
    if (player < setup.names.size()) game.X_NAME(p) = setup.names[player];
    for (int m = 1; m <= game.L_MENGE_SY_ZAHLEN; ++m)
      game.L_TIP_ZAHLEN(p, m) = setup.tips[player][static_cast<std::size_t>(m - 1)];
  }
  if (!setup.rows.empty()) {
    game.L_SYS_REIHEN = static_cast<int>(setup.rows.size());
    game.L_SYS_ZAHLEN.create(6, game.L_SYS_REIHEN);
    for (int r = 1; r <= game.L_SYS_REIHEN; ++r)
      for (int j = 1; j <= 6; ++j)
        game.L_SYS_ZAHLEN(j, r) = setup.rows[static_cast<std::size_t>(r - 1)][static_cast<std::size_t>(j - 1)];
  }
  game.flow().systemDefined(setup.rows.empty());
  game.flow().tipsEntered();
  game.P_AUSGABEN_BERECHNUNG();
}

}  // namespace lotto
