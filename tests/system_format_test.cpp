/*
 * Holds the conversion between a PartialSystem and the lines of its file to exact results, without
 * starting the program. Writing is compared with bytes spelled out in hexadecimal; reading goes
 * through read, which splits the content into lines, and covers damaged as well as good files.
 * Reading keeps odd positions as they stand, and systemPlayable then decides from N and the
 * presence of a row whether the result can be played.
 */
#include "systems/system_format.h"

#include <gtest/gtest.h>

#include "platform/lines.h"
#include "systems_support.h"

namespace lotto {
namespace {

// The system a file's content holds, read as loading reads it.
PartialSystem read(std::string_view content) { return parseSystemFile(splitLines(content, kSystemFileCapacity)); }

const PartialSystem kExample{8, {{1, 2, 3, 4, 5, 6}, {3, 4, 5, 6, 7, 8}}};

TEST(SystemFileWriting, TheExampleIsExactlyItsTwentyNineBytes) {
  // Spelled out rather than built with joined, so that a wrong separator there cannot hide one
  // here. N with its line end takes 3 bytes, and each row 6 digits, 5 separators and 2 bytes of
  // line end, which makes 3 + 13 + 13 = 29.
  const std::string bytes =
      "\x38\x0D\x0A"
      "\x31\xAC\x32\xAC\x33\xAC\x34\xAC\x35\xAC\x36\x0D\x0A"
      "\x33\xAC\x34\xAC\x35\xAC\x36\xAC\x37\xAC\x38\x0D\x0A";
  ASSERT_EQ(bytes.size(), 29u);
  EXPECT_EQ(joinLines(systemFileLines(kExample)), bytes);
}

TEST(SystemFileWriting, NumbersHaveNoLeadingBlankOrZero) {
  const PartialSystem system{12, {{10, 2, 11, 4, 12, 6}}};
  EXPECT_EQ(systemFileLines(system), (std::vector<std::string>{"12", joined({"10", "2", "11", "4", "12", "6"})}));
}

struct ReadCase {
  const char* fault;  // what a reader gets wrong when this row fails
  std::string content;
  PartialSystem expected;
};

class SystemFileReading : public testing::TestWithParam<ReadCase> {};

TEST_P(SystemFileReading, ReadsByTheRulesOfTheFile) {
  SCOPED_TRACE(GetParam().fault);
  EXPECT_EQ(read(GetParam().content), GetParam().expected);
}

// A field counts by its leading number and becomes 0 without one: 7x gives 7, x7 gives 0, and 1 2
// 3 4 5 6 with blanks is a single field that gives 1. The range is not looked at, so -3 and 49
// stay.
INSTANTIATE_TEST_SUITE_P(
    Rows, SystemFileReading,
    testing::Values(
        ReadCase{"CR LF lines misread", joinLines(systemFileLines(kExample)), kExample},
        ReadCase{"LF alone not taken as a line end",
                 "8\n" + joined({"1", "2", "3", "4", "5", "6"}) + "\n" + joined({"3", "4", "5", "6", "7", "8"}) + "\n",
                 kExample},
        ReadCase{"a last row without line feed lost",
                 "8\r\n" + joined({"1", "2", "3", "4", "5", "6"}) + "\r\n" + joined({"3", "4", "5", "6", "7", "8"}),
                 kExample},
        ReadCase{"missing fields not 0", "8\r\n" + joined({"1", "2", "3"}) + "\r\n", {8, {{1, 2, 3, 0, 0, 0}}}},
        ReadCase{"an empty line not a row of zeros", "8\r\n\r\n", {8, {{0, 0, 0, 0, 0, 0}}}},
        ReadCase{"an empty field not shifting the rest",
                 "8\r\n" + joined({"1", "", "3", "4", "5", "6"}) + "\r\n",
                 {8, {{1, 0, 3, 4, 5, 6}}}},
        ReadCase{"a blank taken for a separator", "8\r\n1 2 3 4 5 6\r\n", {8, {{1, 0, 0, 0, 0, 0}}}},
        ReadCase{"blank, leading zero, letter or decimals not read as 7",
                 "8\r\n" + joined({" 7", "07", "7x", "7.9", "x7", ""}) + "\r\n",
                 {8, {{7, 7, 7, 7, 0, 0}}}},
        ReadCase{"further fields not ignored",
                 "8\r\n" + joined({"1", "2", "3", "4", "5", "6", "7", "8"}) + "\r\n",
                 {8, {{1, 2, 3, 4, 5, 6}}}},
        ReadCase{"positions outside 1..N changed",
                 "8\r\n" + joined({"0", "9", "49", "-3", "1", "1"}) + "\r\n",
                 {8, {{0, 9, 49, -3, 1, 1}}}},
        ReadCase{"N not the leading number of line 1", " 10 Zahlen\r\n", {10, {}}},
        ReadCase{"an empty file not empty", "", {0, {}}}));

TEST(SystemFileReading, UsesAtMostTheFirstThousandLines) {
  std::string content = "8\r\n";
  for (int row = 1; row <= 1000; ++row) content += joined({std::to_string(row), "2", "3", "4", "5", "6"}) + "\r\n";
  const PartialSystem system = read(content);
  ASSERT_EQ(system.rows.size(), 999u);
  EXPECT_EQ(system.rows.back()[0], 999);
}

TEST(SystemFileReading, WhatIsWrittenReadsBackTheSame) {
  // The last two rows are equal and the first is unsorted, so merging or sorting would be noticed.
  const PartialSystem system{48, {{48, 1, 47, 2, 46, 3}, {10, 20, 30, 40, 11, 21}, {10, 20, 30, 40, 11, 21}}};
  EXPECT_EQ(read(joinLines(systemFileLines(system))), system);
}

struct PlayableCase {
  const char* fault;
  PartialSystem system;
  bool playable;
};

class SystemPlayable : public testing::TestWithParam<PlayableCase> {};

TEST_P(SystemPlayable, NeedsARowAndSixToFortyEightNumbers) {
  SCOPED_TRACE(GetParam().fault);
  EXPECT_EQ(systemPlayable(GetParam().system), GetParam().playable);
}

// Only N and the presence of a row decide. A row of zeros is therefore playable, while the system
// of five numbers fails on its N and not on the repeated 5.
INSTANTIATE_TEST_SUITE_P(
    Limits, SystemPlayable,
    testing::Values(PlayableCase{"a file of N alone accepted", {8, {}}, false},
                    PlayableCase{"an empty file accepted", {0, {}}, false},
                    PlayableCase{"five numbers cannot give six different positions", {5, {{1, 2, 3, 4, 5, 5}}}, false},
                    PlayableCase{"a tip file holds no more than 48 numbers", {49, {{1, 2, 3, 4, 5, 6}}}, false},
                    PlayableCase{"the smallest system refused", {6, {{1, 2, 3, 4, 5, 6}}}, true},
                    PlayableCase{"the largest system refused", {48, {{1, 2, 3, 4, 5, 6}}}, true},
                    PlayableCase{"stored positions range-tested", {8, {{0, 0, 0, 0, 0, 0}}}, true}));

}  // namespace
}  // namespace lotto
