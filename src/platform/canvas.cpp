/*
 * Paints boxes, frames, text and pictures into a framebuffer of one palette index per pixel, and
 * tells a separate text layer what was written, covered or pasted. The colours, fill style and
 * line width set beforehand steer the boxes and text that follow. Coordinates may lie outside the
 * canvas, since painting is clipped to it. A call that paints raises the generation once, at its
 * end, which is how a window learns that it must redraw.
 */
#include "platform/canvas.h"

#include <algorithm>

namespace lotto {

const std::uint32_t kPaletteRgb[16] = {
    0x000000, 0x800000, 0x008000, 0x808000, 0x000080, 0x800080, 0x008080, 0xC0C0C0,
    0x808080, 0xFF0000, 0x00FF00, 0xFFFF00, 0x0000FF, 0xFF00FF, 0x00FFFF, 0xFFFFFF,
};

namespace {

constexpr int kSolidStyle = 8;    // every bit set: the background colour
constexpr int kCheckerStyle = 4;  // alternating pixels of both colours

// True where a fill pattern takes the background colour.
bool patternBit(int style, int x, int y) {
  switch (style) {
    case kSolidStyle:
      return true;
    case kCheckerStyle:
      // Uses canvas coordinates, not offsets into the box, so the patterns of adjoining boxes meet
      // without a seam.
      return ((x + y) & 1) == 0;
    default:
      // Other styles, the initial 0 among them, fill with the foreground colour.
      return false;
  }
}

}  // namespace

Canvas::Canvas(const Font& font)
    : font_(font),
      pixels_(static_cast<size_t>(kCanvasWidth) * kCanvasHeight, kWhite),
      texts_(kCanvasWidth, kCanvasHeight) {}

void Canvas::setLine(int /*style: only solid lines are drawn*/, int width) { lineWidth_ = std::max(1, width); }

void Canvas::set(int x, int y, std::uint8_t colour) {
  if (x >= 0 && y >= 0 && x < kCanvasWidth && y < kCanvasHeight) pixels_[y * kCanvasWidth + x] = colour;
}

void Canvas::outline(int x1, int y1, int x2, int y2) {
  // Each pass draws a ring one pixel further in, so a wide line stays within the box. Columns 10
  // to 13 at width 3 give the rings 10..13 and 11..12; the third would run 12..11 and ends the
  // loop.
  for (int w = 0; w < lineWidth_; ++w) {
    const int left = x1 + w, right = x2 - w, top = y1 + w, bottom = y2 - w;
    if (left > right || top > bottom) break;
    for (int x = left; x <= right; ++x) {
      set(x, top, foreground_);
      set(x, bottom, foreground_);
    }
    for (int y = top; y <= bottom; ++y) {
      set(left, y, foreground_);
      set(right, y, foreground_);
    }
  }
}

void Canvas::fillBox(int x1, int y1, int x2, int y2) {
  if (x1 > x2) std::swap(x1, x2);
  if (y1 > y2) std::swap(y1, y2);
  // The pixels are indexed directly here, so the loop bounds do the clipping.
  for (int y = std::max(y1, 0); y <= std::min(y2, kCanvasHeight - 1); ++y)
    for (int x = std::max(x1, 0); x <= std::min(x2, kCanvasWidth - 1); ++x)
      pixels_[y * kCanvasWidth + x] = patternBit(fillStyle_, x, y) ? background_ : foreground_;
  outline(x1, y1, x2, y2);
  texts_.erase(x1, y1, x2, y2);
  ++generation_;
}

void Canvas::frameBox(int x1, int y1, int x2, int y2) {
  if (x1 > x2) std::swap(x1, x2);
  if (y1 > y2) std::swap(y1, y2);
  outline(x1, y1, x2, y2);
  ++generation_;
}

void Canvas::clearOutside(int x1, int y1, int x2, int y2) {
  for (int y = 0; y < kCanvasHeight; ++y)
    for (int x = 0; x < kCanvasWidth; ++x)
      if (x < x1 || x > x2 || y < y1 || y > y2) pixels_[y * kCanvasWidth + x] = kWhite;
  ++generation_;
}

void Canvas::drawText(int x, int y, std::string_view text) {
  if (text.empty()) return;
  // Must come before the loop, which moves x on cell by cell.
  texts_.draw(x, y, text);
  for (const char c : text) {
    const Font::Glyph& glyph = font_.glyph(static_cast<unsigned char>(c));
    for (int row = 0; row < kCellHeight; ++row) {
      const int py = y + row;
      if (py < 0 || py >= kCanvasHeight) continue;
      // Bit 0 of a glyph row is its leftmost pixel.
      for (int col = 0; col < kCellWidth; ++col) set(x + col, py, (glyph[row] >> col) & 1 ? foreground_ : background_);
    }
    x += kCellWidth;
    if (x >= kCanvasWidth) break;
  }
  ++generation_;
}

Picture Canvas::save(int x1, int y1, int x2, int y2) const {
  // pixel() checks no bounds, so the corners are clamped first: columns 630 to 700 become 630 to
  // 639, a width of 10.
  x1 = std::clamp(x1, 0, kCanvasWidth - 1);
  x2 = std::clamp(x2, 0, kCanvasWidth - 1);
  y1 = std::clamp(y1, 0, kCanvasHeight - 1);
  y2 = std::clamp(y2, 0, kCanvasHeight - 1);
  Picture picture;
  picture.width = std::max(0, x2 - x1 + 1);
  picture.height = std::max(0, y2 - y1 + 1);
  picture.pixels.reserve(static_cast<size_t>(picture.width) * picture.height);
  for (int y = y1; y <= y2; ++y)
    for (int x = x1; x <= x2; ++x) picture.pixels.push_back(pixel(x, y));
  picture.texts = texts_.copy(x1, y1, x2, y2);
  return picture;
}

void Canvas::put(int x, int y, const Picture& picture) {
  for (int row = 0; row < picture.height; ++row)
    for (int col = 0; col < picture.width; ++col)
      set(x + col, y + row, picture.pixels[static_cast<size_t>(row) * picture.width + col]);
  texts_.paste(x, y, picture.width, picture.height, picture.texts);
  ++generation_;
}

}  // namespace lotto
