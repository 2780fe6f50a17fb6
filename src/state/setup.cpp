#include <string>

#include "game/lotto.h"
#include "game/status_line.h"
#include "platform/text_rules.h"

namespace lotto {
namespace {

constexpr int kNameLength = 10;
constexpr int kPromptsPerColumn = 12;

}  // namespace

void Lotto::P_EINGABE() {
  do {
    L_ANZAHL =
        io.ALERT_BOX(2, " |      Wieviel Spieler möchten Ihr Glück versuchen ( 1  -  4 )| ", 0, " 1 | 2 | 3 | 4 ");
  } while (L_ANZAHL < 1 || L_ANZAHL > kMaxPlayers);
  X_ANZAHL = std::to_string(L_ANZAHL);
  if (C_SYS_EINGABE == 1) P_TIPZAHLEN_LOESCHEN();
  C_SPIEL_BEGONNEN = 0;
  C_TIPZ_GELADEN = 0;
  L_ZIEHUNG = 0;
}

void Lotto::P_WAHL_1() {
  do {
    L_MENGE_SY_ZAHLEN = io.ALERT_BOX(1, " |         Wählen Sie bitte Ihr Vollsystem aus ( 6  -  13 )|  ", 0,
                                     " 6 | 7 | 8 | 9 | 10 | 11 | 12 | 13 ") +
                        5;
  } while (L_MENGE_SY_ZAHLEN < 6 || L_MENGE_SY_ZAHLEN > 13);
  P_EINGABE();
  P_B_OXEN();
  drawStatusLine(io, systemStatus(*this, true));
  P_V_AR_LOESCHEN();
  C_TIPZ_GELADEN = 0;
  C_SYS_EINGABE = 1;
}

void Lotto::P_NEUE_ZAHLEN() {
  io.SET_LINE(0, 3);
  P_TIPZAHLEN_LOESCHEN();
  L_POS = 0;
  L_POSH = 0;
  L_POSZ = 0;
  io.SET_FILL(8);
  io.FILL_BOX(80, 70, 550, 135);
  io.PRINT_AT(25, 6, "      Bitte geben Sie Ihre Zahlen ein.");
  do {
    ++L_SPIELER;
    io.SET_FILL(8);
    io.FILL_BOX(80, 140, 550, 370);
    io.PRINT_AT(17, 10, std::to_string(L_SPIELER) + ". Spieler,bitte Namen eingeben !");
    io.PRINT_AT(17, 12, "");
    X_NAME(L_SPIELER) = io.EDIT_TEXT(kNameLength, X_NAME(L_SPIELER), {&kFieldSeparator, 1});
    L_ZAHL = 0;
    L_POSZ = 0;
    L_POSH = 0;
    L_POS = 0;
    io.FILL_BOX(80, 140, 550, 370);
    do {
      ++L_POSZ;
      ++L_POSH;
      ++L_ZAHL;
      do {
        L_NOCHMAL = 0;
        do {
          io.PRINT_AT(L_POS + 14, L_POSH + 9, std::to_string(L_ZAHL) + ". Zahl");
          X_Z = io.INPUT_TEXT();
          L_Z = leadingInteger(X_Z);
        } while (L_Z < 1 || L_Z > 49);
        for (L_Z1 = 1; L_Z1 <= L_ZAHL; ++L_Z1) {
          if (L_TIP_ZAHLEN(L_SPIELER, L_Z1) == L_Z) {
            L_NOCHMAL = 1;
            io.ALERT_BOX(1, " |   Achtung !!! Zahl ist doppelt....", 0, "OK");
            break;
          }
        }
      } while (L_NOCHMAL == 1);
      L_TIP_ZAHLEN(L_SPIELER, L_ZAHL) = L_Z;
      if (L_POSZ == kPromptsPerColumn) {
        L_POS += 13;
        L_POSH = 0;
        L_POSZ = 0;
      }
    } while (L_ZAHL != L_MENGE_SY_ZAHLEN);
  } while (L_SPIELER < L_ANZAHL);
  L_POS = 0;
  L_POSH = 0;
  L_Z1 = 0;
  L_ZAHL = 0;
  L_Z = 0;
  X_Z.clear();
  io.SET_LINE(0, 1);
  C_TIPZ_GELADEN = 1;
}

}  // namespace lotto
