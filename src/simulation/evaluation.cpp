#include <algorithm>
#include <bit>

#include "game/lotto.h"
#include "simulation/booking.h"
#include "simulation/draw_batch.h"
#include "simulation/hit_masks.h"

namespace lotto {

void Lotto::P_ZAHLEN_VERGLEICHEN() {
  // Hits left over from before add up, as the comparison counts on them.
  if (C_VOLL_SYS == 1 && L_TREFFER != decltype(L_TREFFER){}) {
    const HitMasks masks = makeHitMasks(*this);
    for (int p = 1; p <= masks.players; ++p)
      L_TREFFER(p) += std::popcount(drawnMask(*this) & masks.tips[static_cast<std::size_t>(p - 1)]);
    L_DURCHGANG = 0;
    L_SPIELER = 0;
    P_AUSWERTUNG();
    return;
  }
  DrawBatch(*this, nullptr).play(1, false);
}

void Lotto::P_AUSWERTUNG() {
  const int players = std::min(L_ANZAHL, kMaxPlayers);
  for (int p = 1; p <= players; ++p) {
    const int hits = L_TREFFER(p);
    L_ZUSATZZAHL = 0;
    if (hits < 3 || hits > kMostHits) [[likely]]
      continue;
    L_SPIELER = p;
    for (L_MENGE = 1; L_MENGE <= L_MENGE_SY_ZAHLEN && L_TIP_ZAHLEN.contains(p, L_MENGE); ++L_MENGE)
      if (L_TIP_ZAHLEN(p, L_MENGE) == L_LOTTO_ZAHL(7)) L_ZUSATZZAHL = 1;
    const BestClass best = bestClass(hits, L_ZUSATZZAHL == 1, p == L_SUPERZAHL);
    countWin(*this, best.winClass, p);
    L_GEWINN_HOEHE = classAmount(best.winClass);
    P_GEWINN_BERECHNUNG();
    D_GEWINN(p) += L_GEWINN_HOEHE;
    L_RAUS = 0;
  }
  L_ZUSATZZAHL = 0;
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
