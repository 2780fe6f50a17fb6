#include <algorithm>
#include <bit>

#include "game/lotto.h"
#include "simulation/booking.h"
#include "simulation/draw_step.h"

namespace lotto {

void Lotto::P_ZAHLEN_VERGLEICHEN() {
  if (!hitMasks.fixedForRun) hitMasks = makeHitMasks(*this);
  DrawEvaluation(*this).compare(drawnMasks(*this));
}

void Lotto::P_AUSWERTUNG() {
  const NumberMask bonus = numberBit(L_LOTTO_ZAHL(7));
  for (int p = 1; p <= hitMasks.players; ++p) {
    const int hits = L_TREFFER(p);
    if (hits < 3) [[likely]]
      continue;
    L_SPIELER = p;
    L_ZUSATZZAHL = (hitMasks.tips[p - 1] & bonus) != 0 ? 1 : 0;
    const BestClass best = bestClass(hits, L_ZUSATZZAHL == 1, p == L_SUPERZAHL);
    if (best.wins) {
      countWin(*this, best.winClass, p);
      L_GEWINN_HOEHE = classAmount(best.winClass);
      P_GEWINN_BERECHNUNG();
      D_GEWINN(p) += L_GEWINN_HOEHE;
    }
  }
  L_ZUSATZZAHL = 0;
  L_RAUS = 0;
  L_SPIELER = 0;
  L_MENGE = 0;
}

void Lotto::P_ZUSATZ_ZAHL() {
  // A position outside 1..n names no tip number.
  for (L_Z_T_Z = 1; L_Z_T_Z <= 6 && L_ZUSATZZAHL != 1 && L_SYS_ZAHLEN.contains(L_Z_T_Z, L_Z_R); ++L_Z_T_Z) {
    L_Z = L_SYS_ZAHLEN(L_Z_T_Z, L_Z_R);
    if (L_Z <= L_MENGE_SY_ZAHLEN && L_TIP_ZAHLEN.contains(L_SPIELER, L_Z) &&
        L_TIP_ZAHLEN(L_SPIELER, L_Z) == L_LOTTO_ZAHL(7))
      L_ZUSATZZAHL = 1;
  }
  L_Z_T_Z = 0;
  L_Z = 0;
}

}  // namespace lotto
