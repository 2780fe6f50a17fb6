/*
 * Supplies the game with a draw, either one random draw from the game's stream or seven numbers
 * and a Superzahl typed at the keyboard. The random path makes the stream on first use and also
 * counts the numbers drawn. The typed path asks again until an entry is in range and repeats no
 * earlier number.
 */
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
  // drawFrom advances only the lanes, so the stream's remaining draws are counted down here.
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
  io.SET_FILL(8);
  io.FILL_BOX(80, 140, 550, 370);
  for (int place = 1; place <= 7; ++place) {
    std::int32_t number = 0;
    bool twice = false;
    do {
      const std::string label = place <= 6 ? std::to_string(place) + ". Zahl" : "Zusatzzahl ";
      do {
        io.PRINT_AT(18, place + 9, label);
        number = leadingInteger(io.INPUT_TEXT());
      } while (number < 1 || number > 49);
      twice = false;
      // Runs up to place itself, whose slot is not yet written here, so renew() above must leave
      // no number from 1 to 49 in it.
      for (int earlier = 1; earlier <= place; ++earlier) {
        if (number == L_LOTTO_ZAHL(earlier)) {
          twice = true;
          io.ALERT_BOX(1, " |   Achtung !!! Zahl ist doppelt....", 0, "OK");
          break;
        }
      }
    } while (twice);
    L_LOTTO_ZAHL(place) = number;
  }
  do {
    io.PRINT_AT(18, 18, "Superzahl 0 - 9");
    L_SUPERZAHL = leadingInteger(io.INPUT_TEXT());
  } while (L_SUPERZAHL < 0 || L_SUPERZAHL > 9);
  io.SET_LINE(0, 1);
}

}  // namespace lotto
