#include <sys/resource.h>

#include <QImage>
#include <fstream>
#include <optional>

#include "../child_process.h"
#include "platform/qt/picture_file.h"
#include "platform/qt/tone_player.h"
#include "qt_fixture.h"

namespace lotto {
namespace {

using namespace std::chrono_literals;
using Clock = std::chrono::steady_clock;

class Pictures : public QtBackendTest {
 protected:
  void SetUp() override {
    QtBackendTest::SetUp();
    io().openWindow("Test");
  }
};

TEST_F(Pictures, ABitmapIsShownInTheNearestPaletteColours) {
  QImage image(3, 2, QImage::Format_RGB32);
  image.setPixel(0, 0, 0xFF0000);  // red exactly
  image.setPixel(1, 0, 0x00007A);  // nearly dark blue
  image.setPixel(2, 0, 0xC8C8C8);  // nearly light grey
  image.setPixel(0, 1, 0x101010);  // nearly black
  image.setPixel(1, 1, 0xF0F010);  // nearly yellow
  image.setPixel(2, 1, 0x7F7F7F);  // dark grey, not light grey
  ASSERT_TRUE(image.save(QString::fromStdString(path("bild.bmp")), "BMP"));
  io().SHOW_PICTURE(path("bild.bmp"), 10, 20);
  const std::uint8_t expected[2][3] = {{kRed, kDarkBlue, kLightGrey}, {kBlack, kYellow, kDarkGrey}};
  for (int y = 0; y < 2; ++y)
    for (int x = 0; x < 3; ++x) EXPECT_EQ(io().canvas().pixel(10 + x, 20 + y), expected[y][x]) << x << "," << y;
  EXPECT_EQ(io().canvas().pixel(13, 20), kWhite);
}

TEST_F(Pictures, AFileThatIsNoPictureShowsNothing) {
  std::ofstream{path("kaputt.bmp")} << "kein Bild";
  const std::uint64_t before = io().canvas().generation();
  io().SHOW_PICTURE(path("kaputt.bmp"), 0, 0);
  io().SHOW_PICTURE(path("fehlt.bmp"), 0, 0);
  EXPECT_EQ(io().canvas().generation(), before);
}

TEST(TitlePicture, FitsTheCanvasAndUsesOnlyThePaletteColours) {
  const QImage image(QStringLiteral(LOTTO_TITLE_PICTURE));
  ASSERT_FALSE(image.isNull());
  EXPECT_LE(image.width(), kCanvasWidth);
  EXPECT_LE(image.height(), kCanvasHeight);
  const Picture picture = loadPalettePicture(LOTTO_TITLE_PICTURE);
  for (int y = 0; y < image.height(); ++y)
    for (int x = 0; x < image.width(); ++x) {
      const std::uint8_t index = picture.pixels[static_cast<std::size_t>(y) * picture.width + x];
      ASSERT_EQ(image.pixel(x, y) & 0xFFFFFFu, kPaletteRgb[index]) << x << "," << y;
    }
}

// Waits take their time in the event loop, which goes on meanwhile.
class Waits : public QtBackendTest {
 protected:
  void SetUp() override {
    QtBackendTest::SetUp();
    io().openWindow("Test");
  }
  // How long `wait` took, and whether a timer due after 20 ms fired meanwhile.
  std::pair<Clock::duration, bool> timed(const std::function<void()>& wait) {
    bool eventHandled = false;
    QTimer::singleShot(20, &window(), [&] { eventHandled = true; });
    const auto start = Clock::now();
    wait();
    return {Clock::now() - start, eventHandled};
  }
};

TEST_F(Waits, APauseTakesItsTicksWhileEventsAreHandled) {
  const auto [took, eventHandled] = timed([this] { io().PAUSE(2); });
  EXPECT_GE(took, 110ms);
  EXPECT_TRUE(eventHandled);
}

TEST_F(Waits, AToneTakesItsDurationPlusOneTick) {
  // 440 Hz plays where a sound device exists; 10 Hz is silent: both take their time.
  for (const int frequencyHz : {440, 10}) {
    const auto [took, eventHandled] = timed([&] { io().SOUND(frequencyHz, 1); });
    EXPECT_GE(took, 110ms) << frequencyHz;
    EXPECT_TRUE(eventHandled) << frequencyHz;
  }
}

TEST_F(Waits, AToneOfZeroHertzTakesNoTime) {
  const auto start = Clock::now();
  io().SOUND(0, 20);
  EXPECT_LT(Clock::now() - start, 55ms);  // far less than the 21 ticks asked for
}

// A tone needs no thread of its own, which a limit on threads refuses: a
// player made before the limit plays its tones on, and one made under it
// is silent; neither fails. The limit binds a user of its own only.
TEST(Tones, NeedNoThreadOfTheirOwn) {
  REQUIRE_ROOT();
  for (const bool madeBefore : {true, false}) {
    SCOPED_TRACE(madeBefore ? "made before the limit" : "made under the limit");
    const ChildEnd end = inChild([madeBefore] {
      std::optional<TonePlayer> tones;
      if (madeBefore) tones.emplace("null");
      const rlimit noThreadMore{1, 1};
      if (::setrlimit(RLIMIT_NPROC, &noThreadMore) != 0 || !becomeUser(54340)) return std::string("no user of its own");
      if (!madeBefore) tones.emplace("null");
      for (int tone = 0; tone < 3; ++tone) tones->start(440 + 110 * tone, 20ms);
      return std::string("played");
    });
    EXPECT_TRUE(end.exited());
    EXPECT_EQ(end.output, "played");
  }
}

}  // namespace
}  // namespace lotto
