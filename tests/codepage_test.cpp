#include "platform/codepage.h"

#include <gtest/gtest.h>

#include <clocale>
#include <optional>
#include <string>
#include <utility>

#include "platform/cp1252_literal.h"

namespace lotto {
namespace {

std::string byteText(int c) { return std::string(1, static_cast<char>(c)); }

TEST(CodePage, EveryDefinedByteRoundTripsThroughUtf8) {
  int defined = 0;
  for (int c = 0; c < 256; ++c) {
    if (!cp1252Defined(static_cast<unsigned char>(c))) continue;
    ++defined;
    const std::string utf8 = cp1252ToUtf8(byteText(c));
    EXPECT_EQ(utf8ToCp1252(utf8), byteText(c)) << "byte " << c;
    EXPECT_EQ(codePointToCp1252(cp1252ToCodePoint(static_cast<unsigned char>(c))), c) << "byte " << c;
  }
  EXPECT_EQ(defined, 251);
}

TEST(CodePage, KnownCharactersHaveTheirUnicodeForms) {
  EXPECT_EQ(cp1252ToUtf8("f\xFCr"), "f\xC3\xBCr");  // ü
  EXPECT_EQ(cp1252ToUtf8("\x80"), "\xE2\x82\xAC");  // the euro sign of 0x80
  EXPECT_EQ(cp1252ToCodePoint(0xAC), U'\u00AC');    // the field separator of the files
  EXPECT_EQ(cp1252ToCodePoint(0x9F), U'\u0178');    // Ÿ, not a C1 control
  for (const int c : {0x81, 0x8D, 0x8F, 0x90, 0x9D}) EXPECT_EQ(cp1252ToUtf8(byteText(c)), "?") << c;
}

TEST(CodePage, UnicodeWithoutACp1252FormBecomesAQuestionMark) {
  EXPECT_EQ(utf8ToCp1252("a\xE2\x88\x9E"
                         "b"),
            "a?b");                      // ∞
  EXPECT_EQ(utf8ToCp1252("\xC3"), "?");  // a cut sequence
}

// The literals convert while compiling, where iconv cannot help: every code
// point up to well past the last of the code page (U+2122) gets the byte that
// iconv gives it, or none where iconv has none.
TEST(CodePage, LiteralsGetTheBytesOfIconv) {
  for (char32_t code = 0; code < 0x3000; ++code) {
    const std::optional<unsigned char> byte = codePointToCp1252(code);
    ASSERT_EQ(cp1252ByteOf(code), byte ? *byte : -1) << "U+" << std::hex << static_cast<unsigned>(code);
  }
  EXPECT_EQ(std::string("„12,50 €“ – …\n"_cp1252),
            "\x84"
            "12,50 \x80\x93 \x96 \x85\n");
  EXPECT_EQ(std::string("Wählen"_cp1252), "W\xE4hlen");
}

TEST(CodePage, PrinterTextIsCp437) {
  EXPECT_EQ(cp1252ToCp437("für"_cp1252), "\x66\x81\x72");
  EXPECT_EQ(cp1252ToCp437("¬"_cp1252), "\xAA");
  EXPECT_EQ(cp1252ToCp437("ß"_cp1252), "\xE1");
  EXPECT_EQ(cp1252ToCp437("ÄÖÜäö"_cp1252), "\x8E\x99\x9A\x84\x94");
  EXPECT_EQ(cp1252ToCp437("  6 er : 1"), "  6 er : 1");
}

// The tests never set a locale, so they run in the C locale, as under
// LANG=C, where glibc's own transliteration prints most of these as "?".
TEST(CodePage, PrinterTextWithoutACp437FormGetsTheClosestLetters) {
  ASSERT_STREQ(std::setlocale(LC_CTYPE, nullptr), "C");
  const std::pair<const char*, const char*> closest[] = {{"€"_cp1252, "EUR"}, {"Š"_cp1252, "S"},  {"À"_cp1252, "A"},
                                                         {"Ž"_cp1252, "Z"},   {"œ"_cp1252, "oe"}, {"™"_cp1252, "(TM)"},
                                                         {"„"_cp1252, ",,"},  {"Þ"_cp1252, "TH"}, {"Ÿ"_cp1252, "Y"},
                                                         {"ø"_cp1252, "o"},   {"–"_cp1252, "-"},  {"…"_cp1252, "..."}};
  for (const auto& [from, to] : closest) EXPECT_EQ(cp1252ToCp437(from), to) << from;
  EXPECT_EQ(cp1252ToCp437("12,50 € für Škoda"_cp1252), "12,50 EUR f\x81r Skoda");
  EXPECT_EQ(cp1252ToCp437("‡"_cp1252), "?");  // a character without a closest letter
}

}  // namespace
}  // namespace lotto
