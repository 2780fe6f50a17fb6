#include <string>

#include "game/lotto.h"

namespace lotto {
namespace {

constexpr int kRowsPerColumn = 20;

// The three columns: numbers 1..20, 21..40 and 41..49.
struct NumberColumn {
  int numberX;    // 10..20 stand 8 pixels further left
  int countX;     // where the offsets count from
  int countEndX;  // where every count ends
};
constexpr NumberColumn kColumns[] = {{48, 50, 114}, {250, 260, 324}, {450, 460, 524}};

int numberX(int number) { return number >= 10 && number <= 20 ? 40 : kColumns[(number - 1) / kRowsPerColumn].numberX; }

// Counts end where the table was laid out for them, however many digits they
// have: the offset follows from their length in our cells.
int countOffset(const NumberColumn& column, const std::string& count) {
  return column.countEndX - static_cast<int>(count.size()) * kCellWidth - column.countX;
}

}  // namespace

void Lotto::P_GEZOGENE_LOTTOZAHLEN() {
  L_Z = 0;
  L_P = 0;
  L_P1 = 0;
  W_BMP1 = io.SAVE_AREA(0, 0, kCanvasWidth - 1, kCanvasHeight - 1);
  P_GR_BOX();
  io.SET_LINE(0, 3);
  io.SET_FILL(8);
  io.FILL_BOX(20, 20, 602, 404);
  for (L_Z = 1; L_Z <= 49; ++L_Z) {
    ++L_P;
    const NumberColumn& column = kColumns[(L_Z - 1) / kRowsPerColumn];
    const std::string count = std::to_string(L_GEZ_LOTTO_ZAHLEN(L_Z));
    L_P1 = countOffset(column, count);
    const int y = 40 + 15 * L_P;
    io.SET_COLOR(0);
    io.DRAW_TEXT(numberX(L_Z), y, std::to_string(L_Z));
    io.SET_COLOR(C_ROT);
    io.DRAW_TEXT(column.countX + L_P1, y, count);
    io.SET_COLOR(0);
    if (L_P == kRowsPerColumn) L_P = 0;
  }
  P_MAUS();
  io.SET_LINE(0, 1);
  P_MERK_SCHIRM1();
  L_Z = 0;
  L_P = 0;
  L_P1 = 0;
}

}  // namespace lotto
