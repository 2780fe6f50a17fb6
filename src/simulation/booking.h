// Booking one win: the class counter goes up, the classes 5 and above record
// the draw in their history (while it has room) and play their signal.
#pragma once

#include "simulation/prize_table.h"

namespace lotto {

class Lotto;

void countWin(Lotto& game, WinClass winClass, int player);

}  // namespace lotto
