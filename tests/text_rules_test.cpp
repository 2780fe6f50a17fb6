#include "platform/text_rules.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

namespace lotto {
namespace {

struct ParseCase {
  const char* text;
  std::optional<double> value;
};

class ParseNumber : public testing::TestWithParam<ParseCase> {};

TEST_P(ParseNumber, ReadsTheLeadingNumber) {
  const auto& [text, value] = GetParam();
  EXPECT_EQ(parseNumber(text), value) << '"' << text << '"';
}

INSTANTIATE_TEST_SUITE_P(Table, ParseNumber,
                         testing::Values(ParseCase{"  12abc", 12},     // leading blanks skipped, letters end the number
                                         ParseCase{"", std::nullopt},  // nothing at all
                                         ParseCase{"abc", std::nullopt},  // no digits
                                         ParseCase{"-", std::nullopt},    // a sign alone is no number
                                         ParseCase{".", std::nullopt},    // a point alone is no number
                                         ParseCase{"+7", 7},              // a plus sign is accepted
                                         ParseCase{"-7.25", -7.25},       // sign and decimals
                                         ParseCase{".5", 0.5},            // decimals without integer digits
                                         ParseCase{"3.", 3},              // a point without decimals
                                         ParseCase{"0.1", 0.1},           // exact: the double nearest to 0.1
                                         ParseCase{"1e3", 1000},          // exponent
                                         ParseCase{"2.5D-2", 0.025},      // D is an exponent letter too
                                         ParseCase{"4d+1", 40},           // lower-case d with a plus sign
                                         ParseCase{"1e", 1},      // an exponent letter without digits ends the number
                                         ParseCase{"1e+x", 1},    // likewise with a sign
                                         ParseCase{"12 34", 12},  // a blank inside ends the number
                                         ParseCase{"1,5", 1},     // a comma is no decimal point
                                         ParseCase{"0.000", 0},   // zeros only
                                         ParseCase{"1e-400", 0},  // underflow reads as zero
                                         ParseCase{"$1F", 31},    // hex
                                         ParseCase{"$1g", 1},     // hex ends at the first non-hex digit
                                         ParseCase{"$", std::nullopt},    // a prefix without digits
                                         ParseCase{"%101", 5},            // binary
                                         ParseCase{"%102", 2},            // 2 is no binary digit
                                         ParseCase{"&H1f", 31},           // &H hex, lower-case digit
                                         ParseCase{"&hFF", 255},          // lower-case prefix letter
                                         ParseCase{"&X11", 3},            // &X binary
                                         ParseCase{"&O17", 15},           // &O octal
                                         ParseCase{"&O8", std::nullopt},  // 8 is no octal digit
                                         ParseCase{"&Z1", std::nullopt},  // an unknown prefix letter
                                         ParseCase{" -$10", -16}));       // a sign before a prefix

TEST(ParseNumberExact, ReadsLongDecimalsToTheNearestDouble) {
  // A naive digit-by-digit sum is off by an ulp here.
  EXPECT_EQ(parseNumber("0.30000000000000004"), 0.30000000000000004);
  EXPECT_EQ(parseNumber("123456789012345678"), 123456789012345678.0);
  EXPECT_EQ(parseNumber("1e400"), std::numeric_limits<double>::infinity());
}

struct IntegerCase {
  const char* text;
  std::int32_t value;
};

class LeadingInteger : public testing::TestWithParam<IntegerCase> {};

TEST_P(LeadingInteger, TruncatesTowardZeroAndClamps) {
  const auto& [text, value] = GetParam();
  EXPECT_EQ(leadingInteger(text), value) << '"' << text << '"';
}

INSTANTIATE_TEST_SUITE_P(Table, LeadingInteger,
                         testing::Values(IntegerCase{"7.9", 7},                      // truncation, not rounding
                                         IntegerCase{"-7.9", -7},                    // toward zero, not down
                                         IntegerCase{" 12abc", 12},                  // blank and letters
                                         IntegerCase{"", 0},                         // no number gives 0
                                         IntegerCase{"x", 0},                        // likewise
                                         IntegerCase{"1e3", 1000},                   // exponent counts
                                         IntegerCase{"$1F", 31},                     // hex
                                         IntegerCase{"&O17", 15},                    // octal
                                         IntegerCase{"99999999999", 2147483647},     // clamped above
                                         IntegerCase{"-99999999999", -2147483648},   // clamped below
                                         IntegerCase{"1e400", 2147483647},           // infinity clamps too
                                         IntegerCase{"2147483647.9", 2147483647}));  // the very top

struct FloatCase {
  double value;
  const char* text;
};

class FloatText : public testing::TestWithParam<FloatCase> {};

TEST_P(FloatText, WritesTheNumberText) {
  const auto& [value, text] = GetParam();
  EXPECT_EQ(floatText(value), text) << value;
}

INSTANTIATE_TEST_SUITE_P(
    Table, FloatText,
    testing::Values(FloatCase{0, "0"},                                           // zero alone
                    FloatCase{-0.0, "0"},                                        // no "-0"
                    FloatCase{1234.5, "1234.5"},                                 // plain with decimals
                    FloatCase{65, "65"},                                         // no trailing point
                    FloatCase{-55, "-55"},                                       // sign
                    FloatCase{13.75, "13.75"},                                   // trailing zeros dropped
                    FloatCase{4357950, "4357950"},                               // whole money values
                    FloatCase{0.1 + 0.2, "0.3"},                                 // 15 digits hide the binary error
                    FloatCase{1.0 / 3, "0.333333333333333"},                     // 15 significant digits
                    FloatCase{2.0 / 3, "0.666666666666667"},                     // rounded at the last kept digit
                    FloatCase{0.000123, "0.000123"},                             // leading zero below 1
                    FloatCase{0.000001, "0.000001"},                             // the lower end of the plain form
                    FloatCase{0.00000099, "9.9E-007"},                           // below it the exponent form
                    FloatCase{1.5e-7, "1.5E-007"},                               // one digit, point, further digits
                    FloatCase{999999999999, "999999999999"},                     // 12 integer digits are plain
                    FloatCase{1e12, "1E+012"},                                   // 13 are not
                    FloatCase{1e13, "1E+013"},                                   // no point without further digits
                    FloatCase{-1.25e20, "-1.25E+020"},                           // negative exponent form
                    FloatCase{1e100, "1E+100"},                                  // three exponent digits
                    FloatCase{1.7976931348623157e308, "1.79769313486232E+308"},  // the largest double
                    FloatCase{5e-324, "4.94065645841247E-324"},                  // the smallest double
                    FloatCase{0.5, "0.5"},                                       // a half
                    FloatCase{1.0000000000000051, "1.00000000000001"},           // tail above half rounds up
                    FloatCase{1.0000000000000049, "1"},                          // tail below half rounds down
                    FloatCase{999999999999999.5, "1E+015"},                      // the carry adds a digit
                    FloatCase{99999999999.99999, "100000000000"},                // carry within the plain form
                    FloatCase{123456789012.34567, "123456789012.346"},           // 12 digits and decimals
                    FloatCase{1.25 * 7 * 3, "26.25"}));                          // stakes as the game books them

TEST(FloatTextHalfUp, DecidesOnTheExactBinaryValue) {
  // The stored double decides, not its shortest text: 0.1000000000000005 is
  // stored as 0.10000000000000050515..., above the half.
  EXPECT_EQ(floatText(0.1000000000000005), "0.100000000000001");
  // Exactly at the half (these are whole doubles): up, not to even.
  EXPECT_EQ(floatText(1000000000000025.0), "1.00000000000003E+015");
  EXPECT_EQ(floatText(1000000000000045.0), "1.00000000000005E+015");
  EXPECT_EQ(floatText(-1000000000000045.0), "-1.00000000000005E+015");  // the magnitude rounds up
}

struct FieldCase {
  double value;
  std::size_t width;
  const char* text;
};

class FloatTextWithin : public testing::TestWithParam<FieldCase> {};

TEST_P(FloatTextWithin, KeepsTheNumberTextOrFillsTheField) {
  const auto& [value, width, text] = GetParam();
  EXPECT_EQ(floatTextWithin(value, width), text) << value;
}

INSTANTIATE_TEST_SUITE_P(
    Table, FloatTextWithin,
    testing::Values(FieldCase{123456789012, 15, "123456789012"},            // plain and fitting: the number text
                    FieldCase{-55, 15, "-55"},                              // short ones are not padded
                    FieldCase{123456790126.25, 15, "123456790126.25"},      // just fits
                    FieldCase{-123456790126.25, 15, "-1.2345679E+011"},     // one too long: the exponent form
                    FieldCase{2648148124313835.0, 15, "2.64814812E+015"},   // rounded half up to fill the field
                    FieldCase{-1041543211002675.0, 15, "-1.0415432E+015"},  // the sign takes a digit
                    FieldCase{1e12, 15, "1.00000000E+012"},                 // zeros kept, as long as the next value's
                    FieldCase{9999999999990.0, 15, "1.00000000E+013"},      // the carry moves the exponent
                    FieldCase{2.145e13, 16, "2.145000000E+013"},            // a wider field holds a digit more
                    FieldCase{1.5e-7, 15, "1.50000000E-007"},               // small values too
                    FieldCase{-std::numeric_limits<double>::infinity(), 15, "-Inf"}));  // no digits to round

struct PictureCase {
  std::int64_t value;
  const char* text;
};

class PictureText : public testing::TestWithParam<PictureCase> {};

TEST_P(PictureText, FillsSevenCharacters) {
  const auto& [value, text] = GetParam();
  EXPECT_EQ(pictureText(value), text) << value;
}

INSTANTIATE_TEST_SUITE_P(Table, PictureText,
                         testing::Values(PictureCase{0, "      0"},            // six blanks and 0
                                         PictureCase{7, "      7"},            // one digit
                                         PictureCase{999, "    999"},          // no comma below 1000
                                         PictureCase{1000, "  1,000"},         // the comma with zeros after it
                                         PictureCase{1234, "  1,234"},         // two blanks and 1,234
                                         PictureCase{100005, "100,005"},       // zeros kept inside
                                         PictureCase{999999, "999,999"},       // the full picture
                                         PictureCase{1000000, "1000000"},      // plain digits from a million
                                         PictureCase{9999999, "9999999"},      // the last plain one
                                         PictureCase{10000000, "  10Mio"},     // then millions
                                         PictureCase{100000000, " 100Mio"},    // the longest run
                                         PictureCase{9999999999, "9999Mio"},   // the last in millions
                                         PictureCase{10000000000, "  10Mrd"},  // then milliards
                                         PictureCase{-5, "     -5"},           // a sign before the digits
                                         PictureCase{-1234, " -1,234"},        // sign and comma
                                         PictureCase{-999999, "-999999"},      // sign leaves no room for the comma
                                         PictureCase{-1000000, "  -1Mio"},     // nor for seven digits
                                         PictureCase{std::numeric_limits<std::int64_t>::min(),
                                                     "-9223Brd"}));  // no overflow at the very bottom

// Counts of runs of billions of draws keep the field seven characters wide.
INSTANTIATE_TEST_SUITE_P(LongRuns, PictureText,
                         testing::Values(PictureCase{9999999999999, "9999Mrd"},      // the last in milliards
                                         PictureCase{10000000000000, "  10Bio"},     // then billions
                                         PictureCase{700000000000000, " 700Bio"},    // 700 a draw for 10^12 draws
                                         PictureCase{10000000000000000, "  10Brd"},  // then billiards
                                         PictureCase{std::numeric_limits<std::int64_t>::max(),
                                                     "9223Brd"}));  // the largest count still fills seven

TEST(SameButForCase, MatchesTheLettersAToZInEitherCase) {
  struct Pair {
    const char* a;
    const char* b;
    bool same;
  };
  const Pair cases[] = {
      {"DAT", "dat", true},        // every letter in the other case
      {"tsy", "TsY", true},        // mixed
      {"AVX512", "avx512", true},  // digits match themselves
      {"DAT", "DAX", false},       // a letter differs
      {"DAT", "DA", false},        // a text that is only the start of the other
      {"\xC4", "\xE4", false},     // only A to Z: code page 1252's umlauts stay apart
      {"@", "`", false},           // nor the neighbours of the letters
      {"[", "{", false},
  };
  for (const Pair& pair : cases) EXPECT_EQ(sameButForCase(pair.a, pair.b), pair.same) << pair.a << " " << pair.b;
}

}  // namespace
}  // namespace lotto
