// Literals in code page 1252, the program's own text: "Wählen"_cp1252 is the
// bytes 57 E4 68 6C 65 6E and a null, converted from the UTF-8 of the source
// while compiling, alike by every compiler. A character that the code page
// lacks does not compile. A plain literal stays UTF-8, as Qt and the
// terminal want it.
#pragma once

#include <array>
#include <concepts>
#include <cstddef>
#include <string_view>

namespace lotto {

// Decodes one UTF-8 sequence at `pos`, advancing it; U+FFFD for malformed input.
constexpr char32_t decodeUtf8(std::string_view text, std::size_t& pos) {
  const auto lead = static_cast<unsigned char>(text[pos++]);
  if (lead < 0x80) return lead;
  int extra = lead >= 0xF0 ? 3 : lead >= 0xE0 ? 2 : lead >= 0xC0 ? 1 : -1;
  if (extra < 0) return 0xFFFD;
  char32_t code = lead & (0x3F >> extra);
  for (; extra > 0; --extra) {
    if (pos >= text.size() || (static_cast<unsigned char>(text[pos]) & 0xC0) != 0x80) return 0xFFFD;
    code = (code << 6) | (static_cast<unsigned char>(text[pos++]) & 0x3F);
  }
  return code;
}

// The code page 1252 byte of a code point, -1 where it has none. iconv
// answers at run time; a literal needs the answer while compiling, and a test
// holds the two alike.
constexpr int cp1252ByteOf(char32_t code) {
  // The code points of the bytes 0x80 to 0x9F, 0 for the five undefined ones.
  constexpr std::array<char32_t, 32> kHigh = {0x20AC, 0,      0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021,
                                              0x02C6, 0x2030, 0x0160, 0x2039, 0x0152, 0,      0x017D, 0,
                                              0,      0x2018, 0x2019, 0x201C, 0x201D, 0x2022, 0x2013, 0x2014,
                                              0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0,      0x017E, 0x0178};
  if (code < 0x80 || (code >= 0xA0 && code <= 0xFF)) return static_cast<int>(code);
  for (std::size_t i = 0; i < kHigh.size(); ++i)
    if (kHigh[i] == code) return static_cast<int>(0x80 + i);
  return -1;
}

namespace cp1252_literal {

// The source literal, for the decoder.
template <char... utf8>
inline constexpr char kUtf8[] = {utf8..., '\0'};

// Not constexpr: calling it stops the compilation at the literal.
void characterWithoutACp1252Form();

consteval std::size_t lengthOf(std::string_view utf8) {
  std::size_t length = 0;
  for (std::size_t pos = 0; pos < utf8.size(); ++length) decodeUtf8(utf8, pos);
  return length;
}

// The bytes of the literal with their null.
template <char... utf8>
consteval auto converted() {
  constexpr std::string_view text(kUtf8<utf8...>, sizeof...(utf8));
  std::array<char, lengthOf(text) + 1> out{};
  std::size_t length = 0;
  for (std::size_t pos = 0; pos < text.size();) {
    const int byte = cp1252ByteOf(decodeUtf8(text, pos));
    if (byte < 0) characterWithoutACp1252Form();
    out[length++] = static_cast<char>(byte);
  }
  return out;
}

// Built once for each text, to live as long as the program.
template <char... utf8>
inline constexpr auto kBytes = converted<utf8...>();

}  // namespace cp1252_literal

// The characters come as a pack, the form of GCC and clang: clang 14 crashes
// on the standard form, a class holding the text, in a list that a vector
// takes.
#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wpedantic"
#ifdef __clang__
#pragma clang diagnostic ignored "-Wgnu-string-literal-operator-template"
#endif
template <typename Char, Char... utf8>
requires std::same_as<Char, char>
consteval const char* operator""_cp1252() { return cp1252_literal::kBytes<utf8...>.data(); }
#pragma GCC diagnostic pop

}  // namespace lotto
