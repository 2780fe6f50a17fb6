/*
 * Shows the title picture, the framed work area and the info page, with one shared wait for a key
 * or mouse button. P_LIESMICH draws on top of P_GR_BOX and then waits in P_MAUS. The colours, and
 * X_PFAD for the title, must be set beforehand.
 */
#include "game/lotto.h"
#include "platform/cp1252_literal.h"

namespace lotto {

void Lotto::P_TITEL() {
  const std::string picture = X_PFAD + "/lotto.bmp";
  if (io.FILE_EXISTS(picture)) {
    io.SHOW_PICTURE(picture, 0, 0);
    io.PAUSE(30);
    io.SET_MOUSE_SHAPE(0);
    P_MAUS();
  } else {
    io.SET_MOUSE_SHAPE(0);
  }
}

void Lotto::P_GR_BOX() const {
  // The client area is larger than the frame: what an earlier picture left
  // beside it goes.
  io.clearOutside(1, 1, 622, 424);
  io.SET_LINE(0, 3);
  io.FRAME_BOX(1, 1, 622, 424);
  io.SET_COLOR(C_BLAU);
  io.SET_FILL(4);
  io.FILL_BOX(4, 4, 619, 421);
  io.SET_LINE(0, 1);
  io.SET_FILL(8);
  io.SET_COLOR(0);
  io.SET_BACK_COLOR(C_H_GRAU);
}

Click Lotto::P_MAUS() {
  io.PAUSE(5);
  Click click;
  for (;;) {
    click.key = io.KEY_PRESSED();
    click.position = io.MOUSE_POSITION();
    click.buttons = io.MOUSE_BUTTONS();
    // Only the key's low byte counts: 0x0100 without a button keeps the wait going. Testing before
    // waitInput lets input that is already there end it at once.
    if (click.buttons >= 1 || (click.key & 0xFF) != 0) break;
    io.waitInput();
  }
  io.PAUSE(5);
  return click;
}

void Lotto::P_MERK_SCHIRM1() { io.RESTORE_AREA(0, 0, W_BMP1); }

void Lotto::P_LIESMICH() {
  P_GR_BOX();
  io.SET_FILL(8);
  io.SET_LINE(0, 3);
  io.FILL_BOX(135, 90, 481, 305);
  io.SET_COLOR(C_ROT);
  io.DRAW_TEXT(240, 110, " Lotto - Kugelwind");
  io.DRAW_TEXT(200, 140, "Version 3.1  -  Lotto 6 aus 49");
  io.SET_COLOR(C_BLAU);
  io.DRAW_TEXT(247, 180, "Simulation für 1 bis 4 Spieler"_cp1252);
  io.DRAW_TEXT(252, 210, "mit Voll- und Teilsystemen.");
  io.DRAW_TEXT(250, 240, "Tasten: F10 Menü, i Info,"_cp1252);
  io.DRAW_TEXT(250, 270, "Esc Abbruch, 1 - 4 Spieler.");
  io.SET_COLOR(0);
  P_MAUS();
  // Back to the line setting that P_GR_BOX leaves.
  io.SET_LINE(0, 1);
}

}  // namespace lotto
