// The menu entries by their index in the menu text table, the number the
// menu bar reports when one is chosen.
#pragma once

#include "platform/cp1252_literal.h"

namespace lotto {

enum class MenuEntry {
  kSaveTips = 1,
  kLoadTips = 2,
  kSound = 3,
  kEnd = 4,
  kNewPlayers = 7,
  kEnterNumbers = 8,
  kNewGame = 11,
  kContinueGame = 12,
  kChooseFullSystem = 15,
  kEnterSystem = 18,
  kLoadSystem = 19,
  kPrint = 22,
  kWins = 25,
  kOdds = 26,
  kDrawnNumbers = 27,
  kReadMe = 28,
  kHistory = 29,
};

constexpr int menuIndex(MenuEntry entry) { return static_cast<int>(entry); }

// What the keys do while the program waits at the menu.
inline constexpr const char* kMenuKeys = "F10: Menü, Alt und der unterstrichene Buchstabe: Menüpunkt"_cp1252;

}  // namespace lotto
