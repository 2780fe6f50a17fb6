// The fields of CSV text for a spreadsheet: UTF-8, a line ending in CR LF,
// and the separator and decimal mark of the reader's locale.
#pragma once

#include <string>
#include <string_view>

namespace lotto {

struct CsvStyle {
  char separator = ';';
  char decimalMark = ',';
};

// As a German spreadsheet reads it: semicolons and a decimal comma.
inline constexpr CsvStyle kGermanCsv{';', ','};
// As the C locale reads it: commas and a decimal point.
inline constexpr CsvStyle kPlainCsv{',', '.'};

inline constexpr std::string_view kCsvLineEnd = "\r\n";

// The shortest digits that read back as the value, never an exponent.
std::string csvDecimal(double value, CsvStyle style);

// A text in UTF-8, quoted where it holds the separator, a quote or a line end.
std::string csvText(std::string_view text, CsvStyle style);

}  // namespace lotto
