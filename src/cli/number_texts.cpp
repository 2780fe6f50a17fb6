#include "cli/number_texts.h"

#include <array>
#include <charconv>
#include <cmath>

namespace lotto {
namespace {

std::string grouped(std::string digits) {
  for (auto at = static_cast<std::ptrdiff_t>(digits.size()) - 3; at > 0; at -= 3)
    digits.insert(static_cast<std::size_t>(at), 1, '.');
  return digits;
}

std::string twoDigits(std::int64_t value) { return (value < 10 ? "0" : "") + std::to_string(value); }

}  // namespace

std::string groupedNumber(std::int64_t value) {
  const std::string digits = std::to_string(value);
  if (value < 0) return "-" + grouped(digits.substr(1));
  return grouped(digits);
}

std::string groupedDecimal(double value, int decimals) {
  std::array<char, 400> buffer;
  const auto end =
      std::to_chars(buffer.data(), buffer.data() + buffer.size(), std::fabs(value), std::chars_format::fixed, decimals)
          .ptr;
  const std::string text(buffer.data(), end);
  const std::size_t point = text.find('.');
  std::string result = grouped(text.substr(0, point));
  if (point != std::string::npos) result += ',' + text.substr(point + 1);
  return (std::signbit(value) && result.find_first_not_of("0.,") != std::string::npos ? "-" : "") + result;
}

std::string clockText(double seconds) {
  const auto whole = static_cast<std::int64_t>(seconds);
  const std::int64_t hours = whole / 3600;
  const std::int64_t minutes = whole / 60 % 60;
  if (hours > 0) return std::to_string(hours) + ':' + twoDigits(minutes) + ':' + twoDigits(whole % 60);
  return std::to_string(minutes) + ':' + twoDigits(whole % 60);
}

}  // namespace lotto
