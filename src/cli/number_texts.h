// Numbers as a German reader reads them on the terminal: digits in groups
// of three after a point, a decimal comma.
#pragma once

#include <cstdint>
#include <string>

namespace lotto {

// "1.234.567", "-12".
std::string groupedNumber(std::int64_t value);
// The value with `decimals` digits after a comma, grouped: "1.234,50".
std::string groupedDecimal(double value, int decimals);
// Whole seconds as "m:ss", or "h:mm:ss" from an hour on.
std::string clockText(double seconds);

}  // namespace lotto
