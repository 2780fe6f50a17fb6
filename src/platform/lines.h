// Reading and writing the lines of the program's text files.
#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace lotto {

inline constexpr std::size_t kMaxLineLength = 261;

// Splits file content into lines: LF ends a line, a CR right before it is
// dropped, a line longer than 261 characters continues as the next line, and
// a last line without LF is kept. At most `capacity` lines are returned.
std::vector<std::string> splitLines(std::string_view content, std::size_t capacity);

// Joins lines, each followed by CR LF.
std::string joinLines(const std::vector<std::string>& lines);

}  // namespace lotto
