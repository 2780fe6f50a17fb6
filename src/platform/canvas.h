// The logical client area: a palette framebuffer with the drawing state of
// the screen operations (colours, fill style, outline width), opaque text
// in fixed 7 x 16 cells, and the layer of the texts standing on it.
#pragma once

#include <cstdint>
#include <string_view>
#include <vector>

#include "platform/font.h"
#include "platform/text_layer.h"

namespace lotto {

inline constexpr int kCanvasWidth = 640;
inline constexpr int kCanvasHeight = 440;

// Palette indices in the 16-colour VGA order.
enum Colour : std::uint8_t {
  kBlack = 0,
  kDarkRed = 1,
  kDarkGreen = 2,
  kDarkYellow = 3,
  kDarkBlue = 4,
  kDarkMagenta = 5,
  kDarkCyan = 6,
  kLightGrey = 7,
  kDarkGrey = 8,
  kRed = 9,
  kGreen = 10,
  kYellow = 11,
  kBlue = 12,
  kMagenta = 13,
  kCyan = 14,
  kWhite = 15,
};

// 0xRRGGBB of each palette index.
extern const std::uint32_t kPaletteRgb[16];

// A rectangle of palette pixels: a saved screen area or a loaded image.
struct Picture {
  int width = 0;
  int height = 0;
  std::vector<std::uint8_t> pixels;  // row-major, width * height
  std::vector<CanvasText> texts;     // the texts standing in it, relative to its corner

  bool empty() const { return pixels.empty(); }
};

class Canvas {
 public:
  explicit Canvas(const Font& font);

  std::uint8_t pixel(int x, int y) const { return pixels_[y * kCanvasWidth + x]; }
  const std::uint8_t* data() const { return pixels_.data(); }
  // Grows with every change, so a window redraws only when it moved.
  std::uint64_t generation() const { return generation_; }
  // The texts standing on the canvas; outlines leave them standing.
  const TextLayer& texts() const { return texts_; }

  void setColor(int index) { foreground_ = static_cast<std::uint8_t>(index & 15); }
  void setBackColor(int index) { background_ = static_cast<std::uint8_t>(index & 15); }
  void setFill(int style) { fillStyle_ = style; }
  void setLine(int style, int width);
  int foreground() const { return foreground_; }
  int background() const { return background_; }

  // Rectangle x1..x2, y1..y2 inclusive: filled, and outlined inwards.
  void fillBox(int x1, int y1, int x2, int y2);
  void frameBox(int x1, int y1, int x2, int y2);
  // Everything outside x1..x2, y1..y2 in white, the colour the client area
  // starts with; the drawing state stays as it is.
  void clearOutside(int x1, int y1, int x2, int y2);
  // Text in code page 1252, top-left corner at (x, y), cells painted opaque.
  void drawText(int x, int y, std::string_view text);

  Picture save(int x1, int y1, int x2, int y2) const;
  void put(int x, int y, const Picture& picture);

 private:
  void set(int x, int y, std::uint8_t colour);
  void outline(int x1, int y1, int x2, int y2);

  const Font& font_;
  std::vector<std::uint8_t> pixels_;
  TextLayer texts_;
  std::uint64_t generation_ = 0;
  std::uint8_t foreground_ = kBlack;
  std::uint8_t background_ = kWhite;
  int fillStyle_ = 0;
  int lineWidth_ = 1;
};

}  // namespace lotto
