/*
 * Draws through ScriptedPrimitives and checks single pixels or the text read back. Each test has
 * its own backend and sets colours and fill style before the call that uses them; pixels not drawn
 * on are expected to be white.
 */
#include <gtest/gtest.h>

#include "platform/cp1252_literal.h"
#include "platform/scripted/scripted_primitives.h"

namespace lotto {
namespace {

TEST(Canvas, FillStyleEightFillsWithTheBackgroundInsideItsOutline) {
  ScriptedPrimitives io;
  io.SET_BACK_COLOR(kLightGrey);
  io.SET_COLOR(kBlack);
  io.SET_FILL(8);
  io.SET_LINE(0, 3);
  io.FILL_BOX(10, 10, 30, 20);
  const Canvas& c = io.canvas();
  // Width 3 covers x 10 to 12 on the left and 28 to 30 on the right, which makes (13, 13) the
  // first pixel of the filling.
  for (int w = 0; w < 3; ++w) {
    EXPECT_EQ(c.pixel(10 + w, 15), kBlack);  // the outline lies inside the box
    EXPECT_EQ(c.pixel(30 - w, 15), kBlack);
    EXPECT_EQ(c.pixel(20, 10 + w), kBlack);
  }
  EXPECT_EQ(c.pixel(13, 13), kLightGrey);
  EXPECT_EQ(c.pixel(9, 15), kWhite);  // nothing outside x1..x2
  EXPECT_EQ(c.pixel(31, 15), kWhite);
}

TEST(Canvas, FillStyleFourIsACheckerboardOfBothColours) {
  ScriptedPrimitives io;
  io.SET_BACK_COLOR(kLightGrey);
  io.SET_COLOR(kDarkBlue);
  io.SET_FILL(4);
  io.FILL_BOX(0, 0, 40, 40);
  const Canvas& c = io.canvas();
  // Background where x + y is even, drawing colour where it is odd: 20 is grey, 21 blue.
  EXPECT_EQ(c.pixel(10, 10), kLightGrey);
  EXPECT_EQ(c.pixel(11, 10), kDarkBlue);
  EXPECT_EQ(c.pixel(10, 11), kDarkBlue);
  EXPECT_EQ(c.pixel(11, 11), kLightGrey);
}

TEST(Canvas, TextIsOpaqueAndReadsBack) {
  ScriptedPrimitives io;
  io.SET_BACK_COLOR(kLightGrey);
  io.SET_COLOR(kDarkRed);
  io.DRAW_TEXT(70, 32, "Zahl 49 ü"_cp1252);
  EXPECT_EQ(io.screenText(70, 32, 9), "Zahl 49 ü"_cp1252);
  io.DRAW_TEXT(70, 32, "    ");
  // Four blanks replace "Zahl" and the old space follows them, hence five before 49.
  EXPECT_EQ(io.screenText(70, 32, 9), "     49 ü"_cp1252);
  for (int y = 32; y < 48; ++y) EXPECT_NE(io.canvas().pixel(72, y), kWhite);  // blanks paint their cells
}

TEST(Canvas, SavedAreaComesBackAndIsReleased) {
  ScriptedPrimitives io;
  Picture saved = io.SAVE_AREA(0, 0, kCanvasWidth - 1, kCanvasHeight - 1);
  io.SET_COLOR(kRed);
  io.SET_FILL(0);
  io.FILL_BOX(5, 5, 100, 100);
  io.RESTORE_AREA(0, 0, saved);
  EXPECT_EQ(io.canvas().pixel(50, 50), kWhite);
  // Restoring uses the picture up, so it serves only once.
  EXPECT_TRUE(saved.empty());
}

}  // namespace
}  // namespace lotto
