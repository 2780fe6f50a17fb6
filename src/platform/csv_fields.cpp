/*
 * Turns one value at a time into the text of a CSV field; separators and line ends between fields
 * are the caller's to add.
 */
#include "platform/csv_fields.h"

#include <array>
#include <charconv>

namespace lotto {

std::string csvDecimal(double value, CsvStyle style) {
  std::array<char, 400> digits;  // the longest double in fixed digits
  const auto end = std::to_chars(digits.data(), digits.data() + digits.size(), value, std::chars_format::fixed).ptr;
  std::string text(digits.data(), end);
  if (const auto point = text.find('.'); point != std::string::npos) text[point] = style.decimalMark;
  return text;
}

std::string csvText(std::string_view text, CsvStyle style) {
  // The null ends the list, which find_first_of reads as a C string.
  const char special[] = {style.separator, '"', '\r', '\n', '\0'};
  if (text.find_first_of(special) == std::string_view::npos) return std::string(text);
  std::string quoted = "\"";
  for (const char c : text) {
    // A quote inside is doubled: a"b becomes "a""b".
    if (c == '"') quoted += '"';
    quoted += c;
  }
  return quoted + '"';
}

}  // namespace lotto
