#include <gtest/gtest.h>

#include <cstdint>
#include <source_location>
#include <string>
#include <vector>

#include "scenario.h"

namespace lotto {
namespace {

// The view of the drawn numbers, closed by a key once it is drawn.
class NumberStatistics : public Scenario {
 protected:
  void showView() {
    io.key(kKeySpace);
    lotto.P_AUSWAHL(MenuEntry::kDrawnNumbers);
  }
  // The count drawn in the row of `number`, read back from its recorded text.
  ScriptedPrimitives::Text countText(int y, int endX, const std::string& count,
                                     std::source_location where = std::source_location::current()) {
    return drawnAt(io, endX - static_cast<int>(count.size()) * kCellWidth, y, where);
  }
};

struct Placement {
  int number;
  int x;
  int y;
  int countEndX;
};

TEST_F(NumberStatistics, NumbersStandAtTheirRowsAndCountsEndAtTheColumnEdge) {
  lotto.L_GEZ_LOTTO_ZAHLEN(20) = 1234567;
  lotto.L_GEZ_LOTTO_ZAHLEN(21) = 98765432;  // eight digits still end at the edge
  showView();
  const Placement placements[] = {
      {1, 48, 55, 114},                                              // the first row
      {9, 48, 175, 114},                                             // one digit: one cell further right
      {10, 40, 190, 114},                                            // two digits start further left
      {20, 40, 340, 114},                                            // the last of the first column
      {21, 250, 55, 324},                                            // the second column starts at row 1 again
      {40, 250, 340, 324}, {41, 450, 55, 524}, {49, 450, 175, 524},  // the last number, on row 9
  };
  for (const Placement& p : placements) {
    SCOPED_TRACE(p.number);
    const auto number = drawnAt(io, p.x, p.y);
    EXPECT_EQ(number.text, std::to_string(p.number));
    EXPECT_EQ(number.foreground, kBlack);
    const std::string count = std::to_string(lotto.L_GEZ_LOTTO_ZAHLEN(p.number));
    const auto shown = countText(p.y, p.countEndX, count);
    EXPECT_EQ(shown.text, count);
    EXPECT_EQ(shown.foreground, kDarkRed);
    EXPECT_EQ(shown.background, kLightGrey);
  }
  EXPECT_EQ(lotto.L_Z, 0);
  EXPECT_EQ(lotto.L_P, 0);
  EXPECT_EQ(lotto.L_P1, 0);
}

TEST_F(NumberStatistics, AfterStartEveryCountIsZero) {
  showView();
  int zeros = 0;
  for (const auto& text : io.texts())
    if (text.foreground == kDarkRed) {
      EXPECT_EQ(text.text, "0");
      EXPECT_TRUE(text.x == 107 || text.x == 317 || text.x == 517) << text.x;
      ++zeros;
    }
  EXPECT_EQ(zeros, 49);
}

TEST_F(NumberStatistics, OneRandomDrawShowsExactlySevenOnes) {
  lotto.P_ZAHLEN_ZIEHEN();
  showView();
  int ones = 0;
  int zeros = 0;
  for (const auto& text : io.texts()) {
    if (text.foreground != kDarkRed) continue;
    ones += text.text == "1";
    zeros += text.text == "0";
  }
  EXPECT_EQ(ones, 7);
  EXPECT_EQ(zeros, 42);
}

TEST_F(NumberStatistics, TheScreenBeforeComesBackAndTheLineIsThinAgain) {
  const auto pixels = [&] {
    const std::uint8_t* data = io.canvas().data();
    return std::vector<std::uint8_t>(data, data + kCanvasWidth * kCanvasHeight);
  };
  const std::vector<std::uint8_t> before = pixels();
  showView();
  EXPECT_NE(io.textAt(450, 175), std::nullopt);  // the view was drawn
  EXPECT_TRUE(pixels() == before);
  EXPECT_TRUE(lotto.W_BMP1.empty());  // the picture was released
  io.SET_FILL(0);
  io.SET_COLOR(kRed);
  io.FRAME_BOX(100, 100, 110, 110);
  EXPECT_EQ(io.canvas().pixel(100, 105), kRed);
  EXPECT_NE(io.canvas().pixel(101, 105), kRed);  // one pixel wide, not three
}

}  // namespace
}  // namespace lotto
