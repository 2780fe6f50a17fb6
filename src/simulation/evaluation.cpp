#include <algorithm>
#include <bit>

#include "shell/lotto.h"
#include "simulation/booking.h"

namespace lotto {

void Lotto::P_ZAHLEN_VERGLEICHEN() {
  if (!hitMasks.fixedForRun) hitMasks = makeHitMasks(*this);
  const NumberMask drawn = drawnMask(*this);
  const int players = hitMasks.players;
  if (C_VOLL_SYS == 1) {
    for (int p = 1; p <= players; ++p) L_TREFFER(p) += std::popcount(drawn & hitMasks.tips[p - 1]);
    L_DURCHGANG = 0;
    L_SPIELER = 0;
    P_AUSWERTUNG();
    return;
  }
  // Rows with fewer than three hits book nothing; only the work variables
  // that the last row's booking leaves behind need to be as if it ran.
  bool lastBooked = false;
  const int rows = static_cast<int>(hitMasks.rows.size());
  for (int r = 1; r <= rows; ++r) {
    const RowMasks& row = hitMasks.rows[static_cast<std::size_t>(r - 1)];
    // Absent players have empty masks, so all four are counted at once.
    const auto& named = row.named;
    const int most = std::max(std::max(std::popcount(drawn & named[0]), std::popcount(drawn & named[1])),
                              std::max(std::popcount(drawn & named[2]), std::popcount(drawn & named[3])));
    if (most < 3 && row.repeated < 0) [[likely]] {
      lastBooked = false;
      continue;
    }
    for (int p = 1; p <= players; ++p) {
      const int hits = rowHits(hitMasks, row, drawn, p);
      lastBooked = hits >= 3;
      if (!lastBooked) continue;
      L_Z_R = r;
      L_SPIELER = p;
      L_TREFFER(p) = hits;
      P_GEWINN_BERECHNUNG();
      L_TREFFER(p) = 0;
    }
  }
  if (!lastBooked) {
    L_ZUSATZZAHL = 0;
    L_GEWINN_HOEHE = 0;
  }
  L_Z_R = rows;
  L_DURCHGANG = 0;
  L_SPIELER = 0;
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
