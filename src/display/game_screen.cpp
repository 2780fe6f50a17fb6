#include <string>

#include "game/fitted_text.h"
#include "game/lotto.h"
#include "game/status_line.h"

namespace lotto {
namespace {

// Texts of player p are placed this many pixels further right per player.
constexpr int kColumnOffset = 155;
// The right outline of each player's tip box, which a name stops before.
constexpr int kTipBoxRight[kMaxPlayers] = {156, 312, 464, 616};
// The last pixel inside the message field (314, 6)-(618, 26) and its outline.
constexpr int kMessageFieldInsideRight = 616;

constexpr const char* kClassLabels[] = {"      3 er", "3 er m. Zz", "      4 er", "      5 er",
                                        "5 er m. Zz", "      6 er", "6 er m. Sz"};

}  // namespace

void Lotto::P_B_OXEN() const {
  P_GR_BOX();
  io.SET_FILL(8);
  io.FILL_BOX(7, 28, 156, 155);
  io.FILL_BOX(7, 157, 156, 392);
  io.FILL_BOX(158, 28, 312, 155);
  io.FILL_BOX(158, 157, 312, 392);
  io.FILL_BOX(314, 28, 464, 155);
  io.FILL_BOX(314, 157, 464, 392);
  io.FILL_BOX(466, 28, 616, 155);
  io.FILL_BOX(466, 157, 616, 392);
  io.FILL_BOX(7, 394, 616, 420);
  io.SET_COLOR(C_BLAU);
  io.SET_LINE(0, 2);
  io.SET_FILL(8);
  io.FILL_BOX(6, 6, 312, 26);
  io.FILL_BOX(314, 6, 618, 26);
  io.SET_LINE(0, 1);
  io.SET_COLOR(0);

  drawStatusLine(io, C_SYS_EINGABE == 1 ? systemStatus(*this, *this, C_VOLL_SYS == 1) : "Noch keinSystem geladen :  ");
}

void Lotto::drawMessage(int x, std::string_view text) const {
  // Each message fills the field up to its edge: a shorter one leaves
  // nothing of the one before, and blanks past the edge would paint over
  // the frame.
  const auto cells = static_cast<std::size_t>((kMessageFieldInsideRight - x + 1) / kCellWidth);
  std::string shown(text.substr(0, cells));
  shown.resize(cells, ' ');
  io.DRAW_TEXT(x, 8, shown);
  io.drawAttentionTo(x, 8);
}

void Lotto::P_BILDSCHIRM() const {
  for (int player = 1; player <= L_ANZAHL && player <= kMaxPlayers; ++player) {
    const int column = kColumnOffset * (player - 1);
    io.SET_COLOR(C_ROT);
    io.DRAW_TEXT(column + 15, 30, fittedText(X_NAME(player), column + 15, kTipBoxRight[player - 1]));
    io.SET_COLOR(0);
    for (int label = 0; label < 7; ++label) io.DRAW_TEXT(column + 20, 175 + 16 * label, kClassLabels[label]);
    io.SET_COLOR(C_H_ROT);
    io.DRAW_TEXT(column + 20, 292, "Gewinn:");
    io.DRAW_TEXT(column + 20, 324, "Kosten:");
    io.DRAW_TEXT(column + 20, 356, "Saldo:");
    io.SET_COLOR(0);
    io.SET_COLOR(C_BLAU);
    // Seven numbers to a line.
    int x = 0;
    int y = 0;
    int inLine = 0;
    for (int position = 1; position <= L_MENGE_SY_ZAHLEN && L_TIP_ZAHLEN.contains(player, position); ++position) {
      io.DRAW_TEXT(column + 13 + x, 45 + y, std::to_string(L_TIP_ZAHLEN(player, position)));
      x += 19;
      if (++inLine == 7) {
        inLine = 0;
        x = 0;
        y += 15;
      }
    }
  }
}

}  // namespace lotto
