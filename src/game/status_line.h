// The status line at the foot of the game screen: the system and the number
// of players.
#pragma once

#include <string>
#include <string_view>

#include "game/game_state.h"
#include "platform/primitives.h"

namespace lotto {

// The text for a full or a partial system with its numbers and rows and
// the number of players.
inline std::string systemStatus(const SystemChoice& system, const Tickets& tickets, bool fullSystem) {
  const std::string numbers = std::to_string(system.L_MENGE_SY_ZAHLEN) + " Zahlen   /   ";
  const std::string players = std::to_string(tickets.L_ANZAHL) + " Spieler      ";
  if (fullSystem) return "Voll - System:  " + numbers + players;
  return "System:  " + numbers + std::to_string(system.L_SYS_REIHEN) + " Reihen  /  " + players;
}

// Draws a status text in its place, in the current colours.
inline void drawStatusLine(Primitives& io, std::string_view text) { io.DRAW_TEXT(30, 401, text); }

}  // namespace lotto
