/*
 * Renders code page 1252 through FreeType into one-bit cells, once per Font object, so drawing
 * needs no FreeType afterwards. The constructor opens library and face, fills the glyph table and
 * releases both, also when it throws. Characters without a usable glyph keep their zeroed, blank
 * cell.
 */
#include "platform/font.h"

#include <ft2build.h>
#include FT_FREETYPE_H

#include <memory>
#include <stdexcept>

#include "platform/codepage.h"

namespace lotto {
namespace {

// DejaVu Sans Mono advances exactly 7 pixels at this size.
constexpr int kPixelSize = 12;
// Baseline row inside the 16-pixel cell.
constexpr int kBaseline = 12;

struct LibraryDeleter {
  void operator()(FT_Library lib) const { FT_Done_FreeType(lib); }
};
struct FaceDeleter {
  void operator()(FT_Face face) const { FT_Done_Face(face); }
};

}  // namespace

std::string Font::defaultPath() { return "/usr/share/fonts/truetype/dejavu/DejaVuSansMono.ttf"; }

const Font& Font::standard() {
  // Built by the first call; if loading throws, the next call tries again.
  static const Font font;
  return font;
}

Font::Font(const std::string& path) {
  FT_Library rawLib = nullptr;
  if (FT_Init_FreeType(&rawLib) != 0) throw std::runtime_error("FreeType cannot start");
  std::unique_ptr<FT_LibraryRec_, LibraryDeleter> lib(rawLib);
  FT_Face rawFace = nullptr;
  if (FT_New_Face(lib.get(), path.c_str(), 0, &rawFace) != 0) throw std::runtime_error("cannot load the font " + path);
  // Declared after the library, so destroyed before it: a face must not outlive its library.
  std::unique_ptr<FT_FaceRec_, FaceDeleter> face(rawFace);
  FT_Set_Pixel_Sizes(face.get(), 0, kPixelSize);

  for (int c = 32; c < 256; ++c) {
    const char32_t code = cp1252ToCodePoint(static_cast<unsigned char>(c));
    if (code == 0 || code == 0xA0) continue;  // undefined or no-break space: blank
    if (FT_Load_Char(face.get(), code, FT_LOAD_RENDER | FT_LOAD_TARGET_MONO) != 0) continue;
    const FT_GlyphSlot slot = face->glyph;
    const FT_Bitmap& bitmap = slot->bitmap;
    Glyph& glyph = glyphs_[c];
    for (unsigned row = 0; row < bitmap.rows; ++row) {
      // bitmap_top counts upwards from the baseline, y downwards: with bitmap_top 9, row 0 lands
      // at y = 3. Ink outside the cell is cut off.
      const int y = kBaseline - slot->bitmap_top + static_cast<int>(row);
      if (y < 0 || y >= kCellHeight) continue;
      const unsigned char* bits = bitmap.buffer + row * bitmap.pitch;
      for (unsigned col = 0; col < bitmap.width; ++col) {
        const int x = slot->bitmap_left + static_cast<int>(col);
        if (x < 0 || x >= kCellWidth) continue;
        // FreeType puts the leftmost pixel in the highest bit, the cell in the lowest, so the bit
        // order turns round here.
        if (bits[col / 8] & (0x80 >> (col % 8))) glyph[y] |= static_cast<std::uint8_t>(1u << x);
      }
    }
  }
}

}  // namespace lotto
