#include <algorithm>
#include <string>

#include "game/lotto.h"
#include "platform/text_rules.h"

namespace lotto {
namespace {

constexpr int kRowsPerColumn = 20;

// The three columns: numbers 1..20, 21..40 and 41..49.
struct NumberColumn {
  int numberX;    // 10..20 stand 8 pixels further left
  int countX;     // where the offsets count from
  int countEndX;  // where the counts of the table of offsets end
  int roomEndX;   // what a count must stay left of: the next column's numbers, or the panel's outline
};
constexpr NumberColumn kColumns[] = {{48, 50, 114, 250}, {250, 260, 324, 450}, {450, 460, 524, 600}};

// The longest count that ends at the column edge and still clears the
// number's cell by a few pixels.
constexpr int kRightAlignedDigits = 8;

int numberX(int number) { return number >= 10 && number <= 20 ? 40 : kColumns[(number - 1) / kRowsPerColumn].numberX; }

int textWidth(const std::string& text) { return static_cast<int>(text.size()) * kCellWidth; }

// Counts of up to eight digits end at the column edge, as the table of
// offsets laid them out. A longer one, which billions of draws bring, would
// reach into the number's cell: it starts where an eight-digit count starts
// and runs right into the free room before the next column, so its first
// digits line up with those of the eight-digit counts beside it.
int countOffset(const NumberColumn& column, const std::string& count) {
  const int rightAligned = column.countEndX - textWidth(count);
  const int longStart = column.countEndX - kRightAlignedDigits * kCellWidth;
  return std::max(rightAligned, longStart) - column.countX;
}

// The digits; where even the room does not hold them (19 digits in the last
// column), the panel's seven-character form of the count.
std::string countText(const NumberColumn& column, Count count) {
  std::string digits = std::to_string(count);
  if (column.countX + countOffset(column, digits) + textWidth(digits) <= column.roomEndX) return digits;
  return pictureText(count);
}

}  // namespace

void Lotto::P_GEZOGENE_LOTTOZAHLEN() {
  W_BMP1 = io.SAVE_AREA(0, 0, kCanvasWidth - 1, kCanvasHeight - 1);
  P_GR_BOX();
  io.SET_LINE(0, 3);
  io.SET_FILL(8);
  io.FILL_BOX(20, 20, 602, 404);
  for (int number = 1; number <= 49; ++number) {
    const NumberColumn& column = kColumns[(number - 1) / kRowsPerColumn];
    const std::string count = countText(column, L_GEZ_LOTTO_ZAHLEN(number));
    const int y = 40 + 15 * ((number - 1) % kRowsPerColumn + 1);
    io.SET_COLOR(0);
    io.DRAW_TEXT(numberX(number), y, std::to_string(number));
    io.SET_COLOR(C_ROT);
    io.DRAW_TEXT(column.countX + countOffset(column, count), y, count);
    io.SET_COLOR(0);
  }
  P_MAUS();
  io.SET_LINE(0, 1);
  P_MERK_SCHIRM1();
}

}  // namespace lotto
