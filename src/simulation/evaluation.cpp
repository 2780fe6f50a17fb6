#include <algorithm>
#include <bit>

#include "game/lotto.h"
#include "simulation/draw_batch.h"
#include "simulation/hit_masks.h"

namespace lotto {

void Lotto::P_ZAHLEN_VERGLEICHEN() {
  // Hits left over from before add up, as the comparison counts on them.
  if (C_VOLL_SYS == 1 && L_TREFFER != decltype(L_TREFFER){}) {
    const HitMasks masks = makeHitMasks(*this);
    for (int p = 1; p <= masks.players; ++p)
      L_TREFFER(p) += std::popcount(drawnMask(*this) & masks.tips[static_cast<std::size_t>(p - 1)]);
    P_AUSWERTUNG();
    return;
  }
  DrawBatch(*this, nullptr).play(1, false);
}

void Lotto::P_AUSWERTUNG() {
  const int players = std::min(L_ANZAHL, kMaxPlayers);
  for (int p = 1; p <= players; ++p) {
    const int hits = L_TREFFER(p);
    if (hits < kFewestWinningHits || hits > kMostHits) [[likely]]
      continue;
    bool bonus = false;
    for (int position = 1; position <= L_MENGE_SY_ZAHLEN && L_TIP_ZAHLEN.contains(p, position); ++position)
      if (L_TIP_ZAHLEN(p, position) == L_LOTTO_ZAHL(7)) bonus = true;
    P_GEWINN_BERECHNUNG(p, hits, bonus);
  }
}

bool Lotto::P_ZUSATZ_ZAHL(int player, int row) const {
  // A position outside 1..n names no tip number.
  for (int place = 1; place <= 6 && L_SYS_ZAHLEN.contains(place, row); ++place) {
    const int position = L_SYS_ZAHLEN(place, row);
    if (position <= L_MENGE_SY_ZAHLEN && L_TIP_ZAHLEN.contains(player, position) &&
        L_TIP_ZAHLEN(player, position) == L_LOTTO_ZAHL(7))
      return true;
  }
  return false;
}

}  // namespace lotto
