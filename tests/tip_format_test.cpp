/*
 * Checks the text form of a tip line in both directions: a name, then a 0xAC byte and two digits
 * for each number. The writing tests compare tipFileLine and joinLines with exact bytes and with
 * the length limit. The table-driven tests feed parseTipLine and tipNumbersValid one case per row.
 * The last test sends lines through writing, splitting and parsing, and expects the same names and
 * numbers back.
 */
#include "systems/tip_format.h"

#include <gtest/gtest.h>

#include "platform/lines.h"
#include "platform/text_rules.h"
#include "systems_support.h"

namespace lotto {
namespace {

TEST(TipFileWriting, TheExampleLineIsExactlyItsTwentyThreeBytes) {
  // Three name bytes, six numbers at three bytes each and the closing CR LF make 3 + 18 + 2 = 23.
  const std::string bytes =
      "\x41\x62\x63"
      "\xAC\x30\x33\xAC\x30\x37\xAC\x31\x32\xAC\x32\x35\xAC\x33\x33\xAC\x34\x39"
      "\x0D\x0A";
  ASSERT_EQ(bytes.size(), 23u);
  EXPECT_EQ(joinLines({tipFileLine("Abc", {3, 7, 12, 25, 33, 49})}), bytes);
}

TEST(TipFileWriting, EveryNumberTakesTwoDigits) {
  EXPECT_EQ(tipNumberText(5), "05");   // a lone digit would be read fine but breaks the layout
  EXPECT_EQ(tipNumberText(10), "10");  // the "0" only goes below 10
  EXPECT_EQ(tipNumberText(49), "49");
}

TEST(TipFileWriting, TheNameIsWrittenAsHeld) {
  // The literal is split after \xAC because a hex escape would otherwise swallow the digits 01
  // that follow.
  EXPECT_EQ(tipFileLine(" J\xFCrgen K ", {1}),
            " J\xFCrgen K \xAC"
            "01");
  // A separator is written only in front of a number, so no name and no numbers give an empty
  // line.
  EXPECT_EQ(tipFileLine("", {}), "");
}

TEST(TipFileWriting, TheLongestNameForItsNumbersLeavesALineThatReadsBackWhole) {
  for (const std::size_t count : {1u, 6u, 13u, 48u}) {
    SCOPED_TRACE(count);
    std::vector<std::int32_t> numbers;
    for (std::size_t number = 1; number <= count; ++number) numbers.push_back(static_cast<std::int32_t>(number));
    // Every number costs three bytes, so six numbers leave kMaxLineLength - 18 for the name.
    const std::string name(longestTipFileName(count), 'N');
    const std::string line = tipFileLine(name, numbers);
    EXPECT_EQ(line.size(), kMaxLineLength);
    // Asking for up to 2 lines leaves room for a cut-off tail to show up as a second element.
    EXPECT_EQ(splitLines(joinLines({line}), 2), std::vector<std::string>{line});
    // One character more and the line would be cut in two.
    EXPECT_EQ(splitLines(joinLines({tipFileLine(name + "N", numbers)}), 2).size(), 2u);
  }
}

struct LineCase {
  const char* fault;  // what a reader gets wrong when this row fails
  std::string line;
  TipLine expected;
};

class TipLineReading : public testing::TestWithParam<LineCase> {};

TEST_P(TipLineReading, SplitsAtTheSeparatorOnly) {
  SCOPED_TRACE(GetParam().fault);
  EXPECT_EQ(parseTipLine(GetParam().line), GetParam().expected);
}

// Empty fields must survive, or later numbers would move up a place: "03", "", "12" stays three
// fields. No separator means no fields at all, while one at the end adds an empty last field.
INSTANTIATE_TEST_SUITE_P(
    Lines, TipLineReading,
    testing::Values(
        LineCase{"name or numbers misplaced", joined({"Abc", "03", "07", "12"}), {"Abc", {"03", "07", "12"}}},
        LineCase{"blanks in the name dropped", joined({" A b ", "03"}), {" A b ", {"03"}}},
        LineCase{"a line without separator not a bare name", "Abc 3 7 12", {"Abc 3 7 12", {}}},
        LineCase{"an empty line not an empty name", "", {"", {}}},
        LineCase{"an empty field not counted", joined({"Abc", "03", "", "12"}), {"Abc", {"03", "", "12"}}},
        LineCase{"a separator at the end not counted", joined({"Abc", "03", ""}), {"Abc", {"03", ""}}},
        LineCase{"a nameless line misread", joined({"", "49"}), {"", {"49"}}}));

struct ValidCase {
  const char* fault;
  std::vector<std::int32_t> numbers;
  bool valid;
};

class TipNumbersValid : public testing::TestWithParam<ValidCase> {};

TEST_P(TipNumbersValid, RefusesWhatNoDrawCanHit) {
  SCOPED_TRACE(GetParam().fault);
  EXPECT_EQ(tipNumbersValid(GetParam().numbers), GetParam().valid);
}

// Each refused row has a single flaw, so a failure points to one rule. The two 7s stand first and
// last, which a comparison of neighbours alone would miss.
INSTANTIATE_TEST_SUITE_P(Numbers, TipNumbersValid,
                         testing::Values(ValidCase{"the lowest and highest refused", {1, 49, 2, 48, 3, 47}, true},
                                         ValidCase{"0, a missing number, accepted", {1, 2, 3, 4, 5, 0}, false},
                                         ValidCase{"50 accepted", {1, 2, 3, 4, 5, 50}, false},
                                         ValidCase{"a negative number accepted", {-7, 2, 3, 4, 5, 6}, false},
                                         ValidCase{"a repeat accepted", {7, 2, 3, 4, 5, 7}, false},
                                         ValidCase{"a repeat next to each other accepted", {1, 2, 3, 3, 5, 6}, false}));

TEST(TipFileReading, WhatIsWrittenReadsBackTheSame) {
  // Deliberately unsorted, so that sorting on the way would be noticed.
  const std::vector<std::int32_t> numbers{31, 4, 49, 1, 10, 9, 22, 17};
  const std::string content = joinLines({tipFileLine("J\xFCrgen", numbers), tipFileLine("", {1, 2, 3, 4, 5, 6})});
  const std::vector<std::string> lines = splitLines(content, kMaxPlayers);
  // Stops the test here if the count is wrong, since lines[0] and lines[1] are read below.
  ASSERT_EQ(lines.size(), 2u);
  const TipLine first = parseTipLine(lines[0]);
  EXPECT_EQ(first.name, "J\xFCrgen");
  std::vector<std::int32_t> read;
  for (const std::string& field : first.fields) read.push_back(leadingInteger(field));
  EXPECT_EQ(read, numbers);
  EXPECT_EQ(parseTipLine(lines[1]), (TipLine{"", {"01", "02", "03", "04", "05", "06"}}));
}

}  // namespace
}  // namespace lotto
