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

}  // namespace lotto
