/*
 * Asks how the run is to be played and leaves the answers in the game state: typed or random
 * numbers, the period and, if more than one draw remains, the display mode. P_WIE_LANGE leads the
 * dialogue and turns to P_ZAHLEN_EINGABE and P_ZEITEINGABE for typed input. The period is a total
 * that includes the draws already played.
 */
#include <cstdint>
#include <exception>

#include "game/lotto.h"
#include "platform/cp1252_literal.h"
#include "platform/text_rules.h"

namespace lotto {
namespace {

constexpr std::int64_t kLifetime = std::int64_t{80} * kDrawsPerYear;
constexpr std::int32_t kMostTypedDraws = 100000000;

}  // namespace

void Lotto::P_WIE_LANGE() {
  P_AUSGABEN_BERECHNUNG();
  L_ZAHLEN_EINGABE =
      io.ALERT_BOX(1,
                   " |         Möchten Sie die Ziehung der Woche eingeben,| |    oder dem Computer die "_cp1252
                   "Zufallszahlen erzeugen lassen ?",
                   0, "Eingabe|Zufall");
  if (L_ZAHLEN_EINGABE == 1) P_ZAHLEN_EINGABE();
  do {
    L_ANZAHL_SPIELWOCHEN = 0;
    switch (io.ALERT_BOX(1, " |   |               Welchen Zeitraum möchten Sie spielen...| "_cp1252, 0,
                         "1 Ziehung|1 Jahr|1 Leben|Unendlich|Eingabe")) {
      case 1:
        L_ANZAHL_SPIELWOCHEN = 1;
        break;
      case 2:
        L_ANZAHL_SPIELWOCHEN = kDrawsPerYear;
        break;
      case 3:
        L_ANZAHL_SPIELWOCHEN = kLifetime;
        break;
      case 4:
        // Longer than any game, so it always leads out of the refusal below.
        L_ANZAHL_SPIELWOCHEN = kEndlessPeriod;
        break;
      default:
        P_ZEITEINGABE();
        break;
    }
    // With L_ZIEHUNG at 10, a period of 10 is refused and one of 11 leaves a single draw. The zero
    // set here is what repeats the question.
    if (L_ZIEHUNG >= L_ANZAHL_SPIELWOCHEN) {
      io.ALERT_BOX(1, " |   Es muß eine längere Zeit sein, wie schon gespielt wurde."_cp1252, 1, "OK");
      L_ANZAHL_SPIELWOCHEN = 0;
    }
  } while (L_ANZAHL_SPIELWOCHEN <= 0);
  // With exactly one draw left the question is skipped and L_SCHNELL keeps its earlier value.
  if (L_ZIEHUNG + 1 < L_ANZAHL_SPIELWOCHEN)
    L_SCHNELL = io.ALERT_BOX(
        1,
        " |     Möchten Sie alle Gewinne sehen, oder Schnelldurchlauf| |    und nur auf Tastendruck "_cp1252
        "der Leertaste die Gewinne sehen ?",
        2, "Alles|Schnell");
}

void Lotto::P_ZEITEINGABE() {
  io.SET_LINE(0, 3);
  io.FILL_BOX(80, 140, 550, 370);
  io.SET_COLOR(C_BLAU);
  io.PRINT_AT(16, 12, "Bitte geben Sie die Menge der Ziehungen ein ( 1 - 100 000 000 ).");
  io.NEW_LINE();
  io.SET_FILL(8);
  io.SET_COLOR(C_ROT);
  do {
    io.PRINT_AT(26, 15, "");
    // Both limits pass; 0 or 100000001 asks again without a message.
    L_ANZAHL_SPIELWOCHEN = leadingInteger(io.INPUT_TEXT());
  } while (L_ANZAHL_SPIELWOCHEN < 1 || L_ANZAHL_SPIELWOCHEN > kMostTypedDraws);
  io.SET_COLOR(0);
}

}  // namespace lotto
