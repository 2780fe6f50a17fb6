#include <gtest/gtest.h>

#include <cstdint>
#include <vector>

#include "scenario.h"

namespace lotto {
namespace {

using Screens = Scenario;

TEST_F(Screens, FrameLeavesBlackOnLightGreyWithFillEight) {
  lotto.P_GR_BOX();
  const Canvas& c = io.canvas();
  EXPECT_EQ(c.pixel(1, 1), kBlack);
  EXPECT_EQ(c.pixel(3, 3), kBlack);
  EXPECT_EQ(c.pixel(622, 424), kBlack);
  EXPECT_EQ(c.pixel(0, 0), kWhite);  // outside the frame nothing is drawn
  for (const int d : {4, 5, 6}) EXPECT_EQ(c.pixel(d, 200), kDarkBlue);
  // The checkerboard's light pixels took the white background of the first frame.
  EXPECT_EQ(c.pixel(100, 100), kWhite);
  EXPECT_EQ(c.pixel(101, 100), kDarkBlue);
  lotto.P_GR_BOX();
  EXPECT_EQ(c.pixel(100, 100), kLightGrey);  // from the second frame on: light grey
  io.FILL_BOX(50, 50, 60, 60);
  EXPECT_EQ(c.pixel(50, 55), kBlack);  // outline of width 1
  EXPECT_EQ(c.pixel(51, 55), kLightGrey);
  io.DRAW_TEXT(200, 200, "A");
  EXPECT_EQ(io.texts().back().foreground, kBlack);
  EXPECT_EQ(io.texts().back().background, kLightGrey);
}

TEST_F(Screens, NothingOfTheTitlePictureStaysBesideTheFrameOfALaterView) {
  Picture title{kCanvasWidth,
                kCanvasHeight,
                std::vector<std::uint8_t>(static_cast<std::size_t>(kCanvasWidth) * kCanvasHeight, kDarkGreen),
                {}};
  io.RESTORE_AREA(0, 0, title);
  io.key('x');
  lotto.P_AUSWAHL(MenuEntry::kReadMe);
  const Canvas& c = io.canvas();
  int besideNotWhite = 0, insideStale = 0;
  for (int y = 0; y < kCanvasHeight; ++y)
    for (int x = 0; x < kCanvasWidth; ++x) {
      if (x < 1 || x > 622 || y < 1 || y > 424)
        besideNotWhite += c.pixel(x, y) != kWhite;  // as before the picture
      else
        insideStale += c.pixel(x, y) == kDarkGreen;  // the frame covers it all
    }
  EXPECT_EQ(besideNotWhite, 0);
  EXPECT_EQ(insideStale, 0);
}

TEST_F(Screens, WaitIgnoresKeysWithoutACharacter) {
  io.key(0x4800);  // cursor up
  io.key(0x3B00);  // F1
  io.key(kKeySpace);
  const Click click = lotto.P_MAUS();
  EXPECT_EQ(click.key, kKeySpace);
  EXPECT_EQ(click.buttons, 0);
  EXPECT_EQ(io.pausedTicks(), 10);
  EXPECT_TRUE(io.scriptDone());
}

TEST_F(Screens, WaitLeavesPointerAndButtons) {
  io.press(2, 123, 45);
  const Click click = lotto.P_MAUS();
  EXPECT_EQ(click.buttons, 2);
  EXPECT_EQ(click.position.x, 123);
  EXPECT_EQ(click.position.y, 45);
  EXPECT_EQ(click.key, 0);
  // Still held: the next wait ends as soon as its first pause is over.
  EXPECT_EQ(lotto.P_MAUS().buttons, 2);
}

TEST_F(Screens, SavedScreenComesBack) {
  lotto.P_B_OXEN();
  const Picture before = io.SAVE_AREA(0, 0, kCanvasWidth - 1, kCanvasHeight - 1);
  lotto.W_BMP1 = io.SAVE_AREA(0, 0, kCanvasWidth - 1, kCanvasHeight - 1);
  io.key('x');
  lotto.P_LIESMICH();
  lotto.P_MERK_SCHIRM1();
  EXPECT_EQ(io.SAVE_AREA(0, 0, kCanvasWidth - 1, kCanvasHeight - 1).pixels, before.pixels);
  EXPECT_TRUE(lotto.W_BMP1.empty());
}

}  // namespace
}  // namespace lotto
