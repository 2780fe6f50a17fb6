/*
 * Renders the characters of code page 1252 through FreeType into a table of one-bit cells. The
 * constructor does all the work for one font file and keeps just the table and the path; the
 * FreeType objects are gone when it returns. standard() tries the default path first and turns to
 * fontconfig's list when that throws, taking the first file from which a Font can be built.
 */
#include "platform/font.h"

#include <fontconfig/fontconfig.h>
#include <ft2build.h>
#include FT_FREETYPE_H

#include <cstddef>
#include <cstdio>
#include <memory>
#include <stdexcept>
#include <vector>

#include "platform/codepage.h"
#include "platform/cp1252_literal.h"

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

// The rendered bitmap of a slot in its cell from the baseline on; what lies
// outside the cell is cut off.
Font::Glyph cellGlyph(const FT_GlyphSlotRec& slot) {
  Font::Glyph glyph{};
  const FT_Bitmap& bitmap = slot.bitmap;
  for (unsigned row = 0; row < bitmap.rows; ++row) {
    // bitmap_top counts rows upwards from the baseline, while y counts downwards from the top of
    // the cell: with bitmap_top 9, row 0 lands on y = 12 - 9 = 3.
    const int y = kBaseline - slot.bitmap_top + static_cast<int>(row);
    if (y < 0 || y >= kCellHeight) continue;
    // Rows lie pitch bytes apart, which may be more than the width needs. The cast keeps the
    // product signed, as pitch is.
    const unsigned char* bits = bitmap.buffer + static_cast<std::ptrdiff_t>(row) * bitmap.pitch;
    for (unsigned col = 0; col < bitmap.width; ++col) {
      const int x = slot.bitmap_left + static_cast<int>(col);
      if (x < 0 || x >= kCellWidth) continue;
      // FreeType has the leftmost pixel in the highest bit, the cell has it in the lowest, so the
      // order is turned round: col 2 with bitmap_left 1 tests 0x20 and sets bit 3.
      if (bits[col / 8] & (0x80 >> (col % 8))) glyph[y] |= static_cast<std::uint8_t>(1u << x);
    }
  }
  return glyph;
}

}  // namespace

std::string Font::defaultPath() { return "/usr/share/fonts/truetype/dejavu/DejaVuSansMono.ttf"; }

namespace {

// The files of fontconfig's monospaced fonts, closest to its "monospace"
// first.
std::vector<std::string> monospacedFiles() {
  std::vector<std::string> files;
  FcPattern* pattern = FcNameParse(reinterpret_cast<const FcChar8*>("monospace:spacing=mono"));
  if (pattern == nullptr) return files;
  // FcFontSort expects a pattern that has been through both substitutions.
  FcConfigSubstitute(nullptr, pattern, FcMatchPattern);
  FcDefaultSubstitute(pattern);
  FcResult result = FcResultNoMatch;
  if (FcFontSet* sorted = FcFontSort(nullptr, pattern, FcFalse, nullptr, &result)) {
    for (int i = 0; i < sorted->nfont; ++i) {
      FcChar8* file = nullptr;
      int spacing = 0;
      // The sorted list also holds fonts that are not monospaced, so each one's spacing is
      // checked; a font that states none is left out. The string belongs to the font set and is
      // copied before the set is destroyed.
      if (FcPatternGetString(sorted->fonts[i], FC_FILE, 0, &file) == FcResultMatch &&
          FcPatternGetInteger(sorted->fonts[i], FC_SPACING, 0, &spacing) == FcResultMatch && spacing == FC_MONO)
        files.emplace_back(reinterpret_cast<const char*>(file));
    }
    FcFontSetDestroy(sorted);
  }
  FcPatternDestroy(pattern);
  return files;
}

}  // namespace

const Font& Font::standard() {
  // Built once, by the first call. If the lambda throws, the static stays unset and the next call
  // tries everything again.
  static const Font font = [] {
    try {
      return Font();
    } catch (const std::runtime_error&) {
      for (const std::string& file : monospacedFiles()) {
        // This file has just failed to load.
        if (file == defaultPath()) continue;
        try {
          Font other(file);
          std::fprintf(stderr, "lotto: %s\n",
                       cp1252ToUtf8("Die Schrift " + defaultPath() +
                                    " fehlt oder ist beschädigt; der Bildschirm zeigt stattdessen "_cp1252 + file)
                           .c_str());
          return other;
        } catch (const std::runtime_error&) {
        }
      }
    }
    throw std::runtime_error(cp1252ToUtf8("Die Schrift " + defaultPath() +
                                          " (Paket fonts-dejavu-core) fehlt oder ist beschädigt, und keine "_cp1252
                                          "andere Schrift fester Breite lässt sich laden"_cp1252));
  }();
  return font;
}

Font::Font(const std::string& path) : path_(path) {
  FT_Library rawLib = nullptr;
  if (FT_Init_FreeType(&rawLib) != 0) throw std::runtime_error("FreeType cannot start");
  std::unique_ptr<FT_LibraryRec_, LibraryDeleter> lib(rawLib);
  FT_Face rawFace = nullptr;
  if (FT_New_Face(lib.get(), path.c_str(), 0, &rawFace) != 0) throw std::runtime_error("cannot load the font " + path);
  // Declared after the library, so the face is released first; FT_Done_FreeType would otherwise
  // have freed it already.
  std::unique_ptr<FT_FaceRec_, FaceDeleter> face(rawFace);
  FT_Set_Pixel_Sizes(face.get(), 0, kPixelSize);

  for (int c = 32; c < 256; ++c) {
    const char32_t code = cp1252ToCodePoint(static_cast<unsigned char>(c));
    if (code == 0 || code == 0xA0) continue;  // undefined or no-break space: blank
    // Mono rendering gives the one bit per pixel that cellGlyph reads. A character that fails to
    // load keeps its blank cell.
    if (FT_Load_Char(face.get(), code, FT_LOAD_RENDER | FT_LOAD_TARGET_MONO) == 0) glyphs_[c] = cellGlyph(*face->glyph);
  }
}

}  // namespace lotto
