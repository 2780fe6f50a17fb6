#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <utility>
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
  ScriptedPrimitives::Text countText(int y, int endX, const std::string& count, const char* file = __builtin_FILE(),
                                     int line = __builtin_LINE()) {
    return drawnAt(io, endX - static_cast<int>(count.size()) * kCellWidth, y, file, line);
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
}

// The view of counts that billions of draws bring, as it stands while it
// waits for the click that closes it.
class LongRunStatistics : public NumberStatistics {
 protected:
  void showViewAndStay() { EXPECT_THROW(lotto.P_GEZOGENE_LOTTOZAHLEN(), ScriptError); }

  // Where the number stands, and the x its column's counts must stay left of:
  // the next column's numbers, or the panel's outline.
  struct Row {
    int numberX;
    int y;
    int roomEndX;
  };
  static Row rowOf(int number) {
    const int column = (number - 1) / 20;
    const int numberX[] = {number < 10 ? 48 : 40, 250, 450};
    const int roomEndX[] = {250, 450, 600};
    return {numberX[column], 40 + 15 * ((number - 1) % 20 + 1), roomEndX[column]};
  }
  // The count drawn on the row of `number`, from its recorded text.
  ScriptedPrimitives::Text countOf(int number) {
    const Row row = rowOf(number);
    for (const auto& text : io.texts())
      if (text.foreground == kDarkRed && text.y == row.y && text.x > row.numberX && text.x < row.roomEndX) return text;
    ADD_FAILURE() << "no count of " << number;
    return {};
  }
};

struct LongRun {
  const char* what;
  Count typical;                              // every number's count, a little more for each higher number
  std::vector<std::pair<int, Count>> others;  // numbers drawn more often
};

TEST_F(LongRunStatistics, CountsOfBillionsOfDrawsStayClearOfTheNumbersAndInsideTheirColumn) {
  const LongRun runs[] = {
      {"2 * 10^10 draws: ten digits", 2'857'142'857, {}},
      {"10^12 draws: twelve digits, thirteen where the number is widest and in the last column",
       142'857'142'857,
       {{20, 1'000'000'000'000}, {40, 1'000'000'000'000}, {49, 1'000'000'000'000}}},
      {"nineteen digits in the first two columns",
       1,
       {{10, 9'223'372'036'854'775'807}, {21, 9'223'372'036'854'775'807}}},
  };
  for (const LongRun& run : runs) {
    SCOPED_TRACE(run.what);
    for (int n = 1; n <= 49; ++n) lotto.L_GEZ_LOTTO_ZAHLEN(n) = run.typical + 7919 * n;
    for (const auto& [number, count] : run.others) lotto.L_GEZ_LOTTO_ZAHLEN(number) = count;
    io.clearRecords();
    showViewAndStay();
    for (int n = 1; n <= 49; ++n) {
      SCOPED_TRACE(n);
      const Row row = rowOf(n);
      const std::string number = std::to_string(n);
      const auto count = countOf(n);
      const int countEndX = count.x + static_cast<int>(count.text.size()) * kCellWidth;
      EXPECT_EQ(count.text, std::to_string(lotto.L_GEZ_LOTTO_ZAHLEN(n)));
      EXPECT_EQ(io.screenText(count.x, row.y, static_cast<int>(count.text.size())), count.text);
      EXPECT_EQ(io.screenText(row.numberX, row.y, static_cast<int>(number.size())), number);  // not painted over
      EXPECT_GT(count.x, row.numberX + static_cast<int>(number.size()) * kCellWidth);         // a gap after it
      EXPECT_LE(countEndX, row.roomEndX);
    }
  }
}

TEST_F(LongRunStatistics, CountsPastEightDigitsLineUpWithTheEightDigitOnes) {
  lotto.L_GEZ_LOTTO_ZAHLEN(4) = 99'999'999;
  lotto.L_GEZ_LOTTO_ZAHLEN(5) = 100'000'000;
  lotto.L_GEZ_LOTTO_ZAHLEN(30) = 99'999'999;
  lotto.L_GEZ_LOTTO_ZAHLEN(31) = 1'000'000'000;
  showViewAndStay();
  EXPECT_EQ(countOf(4).x + 8 * kCellWidth, 114);  // eight digits still end at the column edge
  EXPECT_EQ(countOf(5).x, countOf(4).x);
  EXPECT_EQ(countOf(31).x, countOf(30).x);
  EXPECT_EQ(io.screenText(countOf(31).x, rowOf(31).y, 10), "1000000000");
}

TEST_F(LongRunStatistics, ACountTooLongForTheLastColumnIsShortened) {
  lotto.L_GEZ_LOTTO_ZAHLEN(41) = 9'223'372'036'854'775'807;
  lotto.L_GEZ_LOTTO_ZAHLEN(49) = 999'999'999'999'999'999;  // eighteen digits still fit
  showViewAndStay();
  EXPECT_EQ(countOf(41).text, "9223Brd");
  EXPECT_EQ(io.screenText(countOf(41).x, rowOf(41).y, 7), "9223Brd");
  EXPECT_EQ(countOf(49).text, "999999999999999999");
  for (int y = 20; y <= 404; ++y) EXPECT_EQ(io.canvas().pixel(600, y), kBlack) << y;  // the outline stays whole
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
