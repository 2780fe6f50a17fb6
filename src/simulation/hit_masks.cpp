/*
 * Resolves the tips and the partial system into number masks, so that an evaluation no longer has
 * to look up positions. Each row's positions are translated once per player, and repeated ones go
 * to extra layers that rowHits adds up.
 */
#include "simulation/hit_masks.h"

#include <algorithm>

namespace lotto {

HitMasks makeHitMasks(const Tickets& tickets, const SystemChoice& system) {
  HitMasks masks;
  const int n = system.L_MENGE_SY_ZAHLEN;
  const auto& tips = tickets.L_TIP_ZAHLEN;
  masks.players = std::clamp(tickets.L_ANZAHL, 0, kMaxPlayers);
  // The tip number at a position, or nothing outside 1..n and the array.
  auto tipAt = [&](int player, int position) -> NumberMask {
    return position >= 1 && position <= n && tips.contains(player, position) ? numberBit(tips(player, position)) : 0;
  };
  for (int p = 1; p <= masks.players; ++p)
    for (int m = 1; m <= n; ++m) masks.tips[p - 1] |= tipAt(p, m);

  const auto& places = system.L_SYS_ZAHLEN;  // (place, row)
  const int rows = std::min(system.L_SYS_REIHEN, places.columns());
  // Sized once before the loop, so the reference `row` stays valid; a negative row count gives no
  // rows.
  masks.rows.resize(static_cast<std::size_t>(std::max(rows, 0)));
  for (int r = 1; r <= rows; ++r) {
    RowMasks& row = masks.rows[static_cast<std::size_t>(r - 1)];
    for (int j = 1; j <= 6 && j <= places.rows(); ++j) {
      const int position = places(j, r);
      int earlier = 0;  // places before j that name the same position
      for (int i = 1; i < j; ++i) earlier += places(i, r) == position;
      // The first repeat in a row appends one zeroed block that its later repeats share. If a row
      // names position 4 three times, the number goes into `named`, layer 0 and layer 1, and
      // counts three hits when drawn.
      if (earlier > 0 && row.repeated < 0) {
        row.repeated = static_cast<int>(masks.repeats.size());
        masks.repeats.emplace_back();
      }
      for (int p = 1; p <= masks.players; ++p) {
        NumberMask& layer =
            earlier == 0 ? row.named[p - 1] : masks.repeats[static_cast<std::size_t>(row.repeated)][earlier - 1][p - 1];
        layer |= tipAt(p, position);
      }
    }
  }
  return masks;
}

}  // namespace lotto
