#include "platform/lines.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace lotto {
namespace {

using Lines = std::vector<std::string>;

struct SplitCase {
  std::string content;
  std::size_t capacity;
  Lines lines;
};

class SplitLines : public testing::TestWithParam<SplitCase> {};

TEST_P(SplitLines, CutsContentIntoLines) {
  const auto& [content, capacity, lines] = GetParam();
  EXPECT_EQ(splitLines(content, capacity), lines);
  // Byte by byte, as a file arrives, the cuts fall the same.
  LineSplitter pieces(capacity);
  for (const char c : content)
    if (!pieces.take({&c, 1})) break;
  EXPECT_EQ(std::move(pieces).finish(), lines);
}

const std::string k261(261, 'a');

INSTANTIATE_TEST_SUITE_P(
    Table, SplitLines,
    testing::Values(
        SplitCase{"", 10, {}},                            // an empty file holds no line
        SplitCase{"A\r\nB\r\n", 10, {"A", "B"}},          // CR LF dropped
        SplitCase{"A\nB\n", 10, {"A", "B"}},              // LF alone reads the same
        SplitCase{"A\r\nB", 10, {"A", "B"}},              // a last line without LF is kept
        SplitCase{"\r\n\r\n", 10, {"", ""}},              // empty lines are lines
        SplitCase{"A\rB\n", 10, {"A\rB"}},                // a CR inside stays
        SplitCase{"A\nB\nC\n", 2, {"A", "B"}},            // capacity bounds the count
        SplitCase{"A\nB", 1, {"A"}},                      // also for an unended last line
        SplitCase{"A\n", 0, {}},                          // no room at all
        SplitCase{k261 + "\r\n", 10, {k261}},             // 261 fit in one line
        SplitCase{k261 + "bc\r\n", 10, {k261, "bc"}},     // the rest is the next line
        SplitCase{k261 + k261 + "\n", 10, {k261, k261}},  // an exact double cut, no empty third
        SplitCase{k261 + "b", 1, {k261}},                 // the cut counts toward capacity
        SplitCase{k261 + "\rb\n", 10, {k261, "\rb"}},     // a CR after the cut stays with the rest
        SplitCase{k261.substr(1) + "\rb\n", 10, {k261.substr(1) + "\r", "b"}}));  // a CR at the cut is no line end

TEST(JoinLines, EndsEveryLineWithCrLfAndReadsBack) {
  const Lines lines{
      "Hans\xAC"
      "01",
      "", "Ende"};
  const std::string content = joinLines(lines);
  EXPECT_EQ(content,
            "Hans\xAC"
            "01\r\n\r\nEnde\r\n");
  EXPECT_EQ(splitLines(content, 99), lines);
  EXPECT_EQ(joinLines({}), "");
}

}  // namespace
}  // namespace lotto
