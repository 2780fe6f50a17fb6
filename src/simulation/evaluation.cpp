/*
 * Evaluates the draw held in the game state, passing soundSignal along as the callback for win
 * classes. With L_TREFFER clear, a batch of one draw does the work; otherwise the new hits are
 * added there and P_AUSWERTUNG goes on from the sums.
 */
#include <bit>

#include "game/lotto.h"
#include "simulation/booking.h"
#include "simulation/draw_batch.h"
#include "simulation/hit_masks.h"

namespace lotto {

void Lotto::P_ZAHLEN_VERGLEICHEN() {
  // Hits left over from before add up, as the comparison counts on them.
  if (C_VOLL_SYS == 1 && L_TREFFER != decltype(L_TREFFER){}) {
    const HitMasks masks = makeHitMasks(*this, *this);
    // A player with 1 hit left over and 3 tips drawn enters P_AUSWERTUNG with 4.
    for (int p = 1; p <= masks.players; ++p)
      L_TREFFER(p) += std::popcount(drawnMask(*this) & masks.tips[static_cast<std::size_t>(p - 1)]);
    P_AUSWERTUNG();
    return;
  }
  DrawBatch({*this, *this, *this, *this, *this, *this}, cpuLevel, nullptr, [this](WinClass c) {
    soundSignal(c);
  }).play(1, false);
}

void Lotto::P_AUSWERTUNG() {
  bookHits({*this, *this, *this, *this}, [this](WinClass c) { soundSignal(c); });
}

bool Lotto::P_ZUSATZ_ZAHL(int player, int row) const { return rowHoldsBonus(*this, *this, *this, player, row); }

}  // namespace lotto
