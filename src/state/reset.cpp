/*
 * Resets a game's results, drawn numbers and run state, and separately its tip tables.
 */
#include "game/lotto.h"

namespace lotto {

void Lotto::P_V_AR_LOESCHEN() {
  Results::clearForNewGame();
  static_cast<DrawnNumbers&>(*this) = DrawnNumbers{};
  Run::clearForNewGame();
  flow().resultsCleared();
}

// Both counts must be set before.
void Lotto::P_TIPZAHLEN_LOESCHEN() {
  L_TIP_ZAHLEN.create(L_ANZAHL, L_MENGE_SY_ZAHLEN);
  X_TIP_ZAHLEN.create(L_ANZAHL, L_MENGE_SY_ZAHLEN);
}

}  // namespace lotto
