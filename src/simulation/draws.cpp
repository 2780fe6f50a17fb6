#include <string>

#include "game/lotto.h"
#include "platform/text_rules.h"
#include "simulation/draw_batch.h"

namespace lotto {

Lotto::Lotto(Primitives& io) : io(io) {}

DrawStream& Lotto::drawStream() {
  if (!drawStream_) drawStream_.emplace(io.random());
  return *drawStream_;
}

void Lotto::P_ZAHLEN_ZIEHEN() {
  DrawStream& stream = drawStream();
  stream.refill();
  const Draw draw = drawFrom(stream.current);
  --stream.left;
  writeDraw(*this, draw);
  for (const std::uint8_t number : draw.numbers) ++L_GEZ_LOTTO_ZAHLEN(number);
}

void Lotto::P_ZAHLEN_EINGABE() {
  L_LOTTO_ZAHL.renew();
  io.SET_LINE(0, 3);
  io.FILL_BOX(80, 70, 550, 135);
  io.PRINT_AT(26, 6, "Bitte geben Sie die Lottozahlen ein.");
  io.NEW_LINE();
  L_ZAHL = 0;
  L_Z1 = 0;
  io.SET_FILL(8);
  io.FILL_BOX(80, 140, 550, 370);
  for (L_ZAHL = 1; L_ZAHL <= 7; ++L_ZAHL) {
    do {
      L_NOCHMAL = 0;
      const std::string label = L_ZAHL <= 6 ? std::to_string(L_ZAHL) + ". Zahl" : "Zusatzzahl ";
      do {
        io.PRINT_AT(18, L_ZAHL + 9, label);
        X_Z = io.INPUT_TEXT();
        L_Z = leadingInteger(X_Z);
      } while (L_Z < 1 || L_Z > 49);
      for (L_Z1 = 1; L_Z1 <= L_ZAHL; ++L_Z1) {
        if (L_Z == L_LOTTO_ZAHL(L_Z1)) {
          L_NOCHMAL = 1;
          io.ALERT_BOX(1, " |   Achtung !!! Zahl ist doppelt....", 0, "OK");
          break;
        }
      }
    } while (L_NOCHMAL == 1);
    L_LOTTO_ZAHL(L_ZAHL) = L_Z;
  }
  do {
    io.PRINT_AT(18, 18, "Superzahl 0 - 9");
    X_Z = io.INPUT_TEXT();
    L_SUPERZAHL = leadingInteger(X_Z);
  } while (L_SUPERZAHL < 0 || L_SUPERZAHL > 9);
  io.SET_LINE(0, 1);
  X_Z = "";
  L_Z = 0;
  L_ZAHL = 0;
}

}  // namespace lotto
