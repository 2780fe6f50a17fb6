// The tip number file (*.DAT): one line per player, the name, then for every
// tip number the byte 0xAC and the number in two digits.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace lotto {

inline constexpr std::int32_t kLowestTipNumber = 1;
inline constexpr std::int32_t kHighestTipNumber = 49;

// A tip number as the file holds it: "0" in front of a number below 10.
std::string tipNumberText(std::int32_t number);

// A player's line: the name, then 0xAC and the text of every number.
std::string tipFileLine(std::string_view name, const std::vector<std::int32_t>& numbers);

struct TipLine {
  std::string name;                 // everything before the first 0xAC
  std::vector<std::string> fields;  // the texts behind each 0xAC, one per separator
  bool operator==(const TipLine&) const = default;
};

TipLine parseTipLine(std::string_view line);

// The longest name that a player's line with `count` numbers can carry and
// still be read back whole: line reading cuts after 261 characters, and
// every number takes three.
std::size_t longestTipFileName(std::size_t count);

// Whether a player's numbers can be played: each from 1 to 49, none twice.
bool tipNumbersValid(const std::vector<std::int32_t>& numbers);

// A player's first `count` numbers as loading takes them: the leading number
// of each field, 0 where the line holds fewer.
std::vector<std::int32_t> tipLineNumbers(const TipLine& line, std::size_t count);

// What keeps the lines of a tip number file from being played by `players`
// players of `count` numbers each, in the order loading tests it: a line per
// player; as many numbers on the last line, the file having no header; then
// every player's first `count` numbers playable.
enum class TipFileFault { kNone, kPlayerCount, kNumberCount, kInvalidNumbers };
TipFileFault tipFileFault(const std::vector<std::string>& lines, std::size_t players, std::size_t count);

// The message that refuses the file for the fault, in code page 1252.
std::string tipFileFaultText(TipFileFault fault);

}  // namespace lotto
