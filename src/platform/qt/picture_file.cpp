/*
 * Decodes an image file through Qt and stores for each pixel the index of its nearest entry in
 * kPaletteRgb.
 */
#include "platform/qt/picture_file.h"

#include <QFile>
#include <QImage>
#include <limits>

namespace lotto {
namespace {

// Compares squared distances in RGB, at most 3 * 255 * 255 = 195075, so an int suffices. On a tie
// the lower index wins.
std::uint8_t nearestColour(QRgb rgb) {
  std::uint8_t best = 0;
  int bestDistance = std::numeric_limits<int>::max();
  for (int i = 0; i < 16; ++i) {
    const int dr = qRed(rgb) - static_cast<int>(kPaletteRgb[i] >> 16 & 0xFF);
    const int dg = qGreen(rgb) - static_cast<int>(kPaletteRgb[i] >> 8 & 0xFF);
    const int db = qBlue(rgb) - static_cast<int>(kPaletteRgb[i] & 0xFF);
    const int distance = dr * dr + dg * dg + db * db;
    if (distance < bestDistance) {
      bestDistance = distance;
      best = static_cast<std::uint8_t>(i);
    }
  }
  return best;
}

}  // namespace

Picture loadPalettePicture(const std::string& path) {
  // RGB32 makes each scan line an array of QRgb, which the cast below relies on. An unreadable
  // file gives a null image, which stays null through the conversion.
  const QImage image = QImage(QFile::decodeName(path.c_str())).convertToFormat(QImage::Format_RGB32);
  Picture picture;
  if (image.isNull()) return picture;
  picture.width = image.width();
  picture.height = image.height();
  picture.pixels.resize(static_cast<std::size_t>(picture.width) * picture.height);
  for (int y = 0; y < picture.height; ++y) {
    const auto* row = reinterpret_cast<const QRgb*>(image.constScanLine(y));
    for (int x = 0; x < picture.width; ++x)
      picture.pixels[static_cast<std::size_t>(y) * picture.width + x] = nearestColour(row[x]);
  }
  return picture;
}

}  // namespace lotto
