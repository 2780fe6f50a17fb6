/*
 * Asks the user for the players, a full system and the tip numbers. P_WAHL_1 takes the system size
 * first, then calls P_EINGABE for the players; P_NEUE_ZAHLEN relies on both counts, which size its
 * tables and bound its loops. Each step tells the flow when it is done.
 */
#include <string>

#include "game/lotto.h"
#include "game/status_line.h"
#include "platform/cp1252_literal.h"
#include "platform/text_rules.h"

namespace lotto {
namespace {

constexpr int kNameLength = 10;
constexpr int kPromptsPerColumn = 12;

}  // namespace

void Lotto::P_EINGABE() {
  do {
    L_ANZAHL = io.ALERT_BOX(2, " |      Wieviel Spieler möchten Ihr Glück versuchen ( 1  -  4 )| "_cp1252, 0,
                            " 1 | 2 | 3 | 4 ");
  } while (L_ANZAHL < 1 || L_ANZAHL > kMaxPlayers);
  // The tip tables are sized by the number of players, so a new count needs new ones.
  if (C_SYS_EINGABE == 1) P_TIPZAHLEN_LOESCHEN();
  flow().playersChosen();
}

void Lotto::P_WAHL_1() {
  do {
    // Button 1 stands for 6 numbers and button 8 for 13, hence the 5 added.
    L_MENGE_SY_ZAHLEN = io.ALERT_BOX(1, " |         Wählen Sie bitte Ihr Vollsystem aus ( 6  -  13 )|  "_cp1252, 0,
                                     " 6 | 7 | 8 | 9 | 10 | 11 | 12 | 13 ") +
                        5;
  } while (L_MENGE_SY_ZAHLEN < 6 || L_MENGE_SY_ZAHLEN > 13);
  P_EINGABE();
  P_B_OXEN();
  drawStatusLine(io, systemStatus(*this, *this, true));
  P_V_AR_LOESCHEN();
  flow().systemDefined(true);
}

void Lotto::P_NEUE_ZAHLEN() {
  io.SET_LINE(0, 3);
  P_TIPZAHLEN_LOESCHEN();
  io.SET_FILL(8);
  io.FILL_BOX(80, 70, 550, 135);
  io.PRINT_AT(25, 6, "      Bitte geben Sie Ihre Zahlen ein.");
  for (int player = 1; player <= L_ANZAHL; ++player) {
    io.SET_FILL(8);
    io.FILL_BOX(80, 140, 550, 370);
    io.PRINT_AT(17, 10, std::to_string(player) + ". Spieler,bitte Namen eingeben !");
    io.PRINT_AT(17, 12, "");
    X_NAME(player) = io.EDIT_TEXT(kNameLength, X_NAME(player), {&kFieldSeparator, 1});
    io.FILL_BOX(80, 140, 550, 370);
    // The prompts fill columns of kPromptsPerColumn lines.
    int column = 0;
    int line = 0;
    for (int position = 1; position <= L_MENGE_SY_ZAHLEN; ++position) {
      ++line;
      std::int32_t number = 0;
      bool twice = false;
      do {
        do {
          io.PRINT_AT(column + 14, line + 9, std::to_string(position) + ". Zahl");
          number = leadingInteger(io.INPUT_TEXT());
        } while (number < 1 || number > 49);
        twice = false;
        for (int earlier = 1; earlier <= position; ++earlier) {
          if (L_TIP_ZAHLEN(player, earlier) == number) {
            twice = true;
            io.ALERT_BOX(1, " |   Achtung !!! Zahl ist doppelt....", 0, "OK");
            break;
          }
        }
      } while (twice);
      // Stored only once it has passed both tests, so a refused number never counts as a duplicate
      // later.
      L_TIP_ZAHLEN(player, position) = number;
      if (line == kPromptsPerColumn) {
        column += 13;
        line = 0;
      }
    }
  }
  io.SET_LINE(0, 1);
  flow().tipsEntered();
}

}  // namespace lotto
