/*
 * Turns hits into booked wins: Prizes finds the prize, ClassLedger counts its class, and the
 * amount goes to the player's winnings. bookHits does so for a full system, from the hits stored
 * in the run. The run must already hold the draw number, the Superzahl and the drawn numbers, the
 * bonus number seventh.
 */
#include "simulation/booking.h"

#include <algorithm>

#include "game/class_ledger.h"
#include "simulation/lanes.h"

namespace lotto {
namespace {

// Whether the player's tip numbers hold the bonus number.
bool tipsHoldBonus(const SystemChoice& system, const Tickets& tickets, const Run& run, int player) {
  for (int position = 1; position <= system.L_MENGE_SY_ZAHLEN && tickets.L_TIP_ZAHLEN.contains(player, position);
       ++position)
    if (tickets.L_TIP_ZAHLEN(player, position) == run.L_LOTTO_ZAHL(7)) return true;
  return false;
}

}  // namespace

Prize bookWin(const Booking& booking, int player, int hits, bool bonus) {
  const Prize prize = Prizes(booking.system.C_VOLL_SYS == 1, booking.system.L_MENGE_SY_ZAHLEN)
                          .of(hits, bonus, player == booking.run.L_SUPERZAHL);
  if (!prize.wins) return prize;
  ClassLedger::book(booking.results, prize.winClass, player, booking.run.L_ZIEHUNG);
  booking.results.D_GEWINN(player) += prize.amount;
  return prize;
}

void bookHits(const Booking& booking, const BookedWin& booked) {
  // Keeps p within kMaxPlayers even if L_ANZAHL is larger.
  const int players = std::min(booking.tickets.L_ANZAHL, kMaxPlayers);
  for (int p = 1; p <= players; ++p) {
    const int hits = booking.run.L_TREFFER(p);
    if (hits < kFewestWinningHits || hits > kMostHits) [[likely]]
      continue;
    const Prize prize = bookWin(booking, p, hits, tipsHoldBonus(booking.system, booking.tickets, booking.run, p));
    booked(prize.winClass);
  }
}

bool rowHoldsBonus(const SystemChoice& system, const Tickets& tickets, const Run& run, int player, int row) {
  // A position outside 1..n names no tip number.
  for (int place = 1; place <= 6 && system.L_SYS_ZAHLEN.contains(place, row); ++place) {
    // The row names positions, not numbers: a 4 means the player's fourth tip number. If that is
    // 17, the row holds the bonus number when 17 was drawn seventh.
    const int position = system.L_SYS_ZAHLEN(place, row);
    if (position <= system.L_MENGE_SY_ZAHLEN && tickets.L_TIP_ZAHLEN.contains(player, position) &&
        tickets.L_TIP_ZAHLEN(player, position) == run.L_LOTTO_ZAHL(7))
      return true;
  }
  return false;
}

}  // namespace lotto
