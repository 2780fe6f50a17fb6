// Booking the wins of a draw into the results, as P_AUSWERTUNG and
// P_GEWINN_BERECHNUNG book them: each win counted in its class by the
// ledger and its amount added to the player's winnings. A booking tells
// what it booked; the caller sounds the signals.
#pragma once

#include <functional>

#include "game/game_state.h"
#include "simulation/prize_table.h"

namespace lotto {

// What a booking reads, and the results it books into: the draw L_ZIEHUNG,
// its numbers and the hits L_TREFFER are the run's.
struct Booking {
  const SystemChoice& system;
  const Tickets& tickets;
  const Run& run;
  Results& results;
};

// Told the class of each win booked, in turn.
using BookedWin = std::function<void(WinClass)>;

// The win of a player's hits, the bonus number among them or not; the
// prize booked, none below three hits.
Prize bookWin(const Booking& booking, int player, int hits, bool bonus);

// The wins of every player's hits L_TREFFER of a full system, player by
// player.
void bookHits(const Booking& booking, const BookedWin& booked);

// Whether the partial row names the player's tip number that is the bonus
// number.
bool rowHoldsBonus(const SystemChoice& system, const Tickets& tickets, const Run& run, int player, int row);

}  // namespace lotto
