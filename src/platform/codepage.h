// Code page conversions through glibc iconv: code page 1252 is the program's
// own text, UTF-8 the window system's and code page 437 the printer's.
#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace lotto {

// The Unicode code point of a code page 1252 byte; 0 for the five undefined bytes.
char32_t cp1252ToCodePoint(unsigned char c);
// False for the five bytes that code page 1252 leaves undefined.
inline bool cp1252Defined(unsigned char c) { return c != 0x81 && c != 0x8D && c != 0x8F && c != 0x90 && c != 0x9D; }
// The code page 1252 byte of a code point, if the code page has one.
std::optional<unsigned char> codePointToCp1252(char32_t code);

std::string cp1252ToUtf8(std::string_view text);
// Characters without a code page 1252 form become "?".
std::string utf8ToCp1252(std::string_view text);
// Characters without a code page 437 form become their closest letters
// ("EUR" for the euro sign, "S" for an S with caron), or "?" where there are
// none.
std::string cp1252ToCp437(std::string_view text);

}  // namespace lotto
