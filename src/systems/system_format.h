// The system file (*.TSY): line 1 holds N, every further line one row of six
// positions, the fields separated by 0xAC.
#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace lotto {

inline constexpr int kRowPlaces = 6;
inline constexpr int kSystemFileCapacity = 1000;  // lines read at most: 999 rows
inline constexpr std::int32_t kMinSystemNumbers = 6;
inline constexpr std::int32_t kMaxSystemNumbers = 48;

using RowFields = std::array<std::string, kRowPlaces>;
using RowPlaces = std::array<std::int32_t, kRowPlaces>;

struct PartialSystem {
  std::int32_t numberCount = 0;  // N
  std::vector<RowPlaces> rows;   // positions in a player's tip numbers, as stored
  bool operator==(const PartialSystem&) const = default;
};

// The six fields of a row line; missing ones are empty, further ones ignored.
RowFields systemRowFields(std::string_view line);

// The system held by the lines of a file: N is the leading number of line 1,
// every field the leading number of its text. Nothing is range-tested.
PartialSystem parseSystemFile(const std::vector<std::string>& lines);

// Whether a system read from a file can be played: at least one row and N
// from 6 to 48.
bool systemPlayable(const PartialSystem& system);
// The message that refuses a system that cannot be played, in code page 1252.
std::string unplayableSystemText();

// The lines of the file: N, then per row the positions joined by 0xAC.
std::vector<std::string> systemFileLines(const PartialSystem& system);

}  // namespace lotto
