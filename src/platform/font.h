// The screen font: every character of code page 1252 rendered once into a
// 7 x 16 one-bit cell, so drawing text is a blit.
#pragma once

#include <array>
#include <cstdint>
#include <string>

namespace lotto {

inline constexpr int kCellWidth = 7;
inline constexpr int kCellHeight = 16;

class Font {
 public:
  // One byte per row; bit x set means the pixel in column x is ink.
  using Glyph = std::array<std::uint8_t, kCellHeight>;

  // Renders the monospaced TrueType font at `path`; throws std::runtime_error
  // when it cannot be loaded.
  explicit Font(const std::string& path = defaultPath());

  const Glyph& glyph(unsigned char c) const { return glyphs_[c]; }
  const std::string& path() const { return path_; }
  static std::string defaultPath();
  // The font of the screen, rendered on first use: DejaVu Sans Mono, or,
  // where it is missing or broken, the first monospaced font of fontconfig
  // that loads, which stderr names in German; a std::runtime_error that
  // says so in German (UTF-8) where none does.
  static const Font& standard();

 private:
  std::array<Glyph, 256> glyphs_{};
  std::string path_;
};

}  // namespace lotto
