#include "platform/text_rules.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstdlib>
#include <limits>

namespace lotto {
namespace {

bool isDigit(char c) { return c >= '0' && c <= '9'; }

char lowerLetter(char c) { return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c; }

// The value of a digit in a base up to 16, or -1.
int digitValue(char c, int base) {
  int value = -1;
  if (isDigit(c)) value = c - '0';
  if (c >= 'A' && c <= 'F') value = c - 'A' + 10;
  if (c >= 'a' && c <= 'f') value = c - 'a' + 10;
  return value < base ? value : -1;
}

std::optional<double> parseInBase(std::string_view digits, int base) {
  double value = 0;
  std::size_t used = 0;
  for (; used < digits.size() && digitValue(digits[used], base) >= 0; ++used)
    value = value * base + digitValue(digits[used], base);
  if (used == 0) return std::nullopt;
  return value;
}

// The base of a "$", "%", "&H", "&X" or "&O" at the front, and its length.
std::optional<std::pair<int, std::size_t>> basePrefix(std::string_view text) {
  if (text.starts_with('$')) return std::pair{16, std::size_t{1}};
  if (text.starts_with('%')) return std::pair{2, std::size_t{1}};
  if (text.size() < 2 || text[0] != '&') return std::nullopt;
  switch (text[1]) {
    case 'H':
    case 'h':
      return std::pair{16, std::size_t{2}};
    case 'X':
    case 'x':
      return std::pair{2, std::size_t{2}};
    case 'O':
    case 'o':
      return std::pair{8, std::size_t{2}};
    default:
      return std::nullopt;
  }
}

// The digits of a decimal number up to its exponent, with its point, and
// what they tell of its magnitude.
struct Mantissa {
  std::string digits;
  std::size_t end = 0;    // where the text goes on after them
  int integerDigits = 0;  // significant digits before the point
  int leadingZeros = 0;   // zeros right after the point while the integer part is zero
  bool anyDigit = false;
  bool nonZero = false;
};

Mantissa readMantissa(std::string_view text) {
  Mantissa mantissa;
  std::size_t pos = 0;
  for (; pos < text.size() && isDigit(text[pos]); ++pos) {
    if (text[pos] != '0') mantissa.nonZero = true;
    if (mantissa.nonZero) ++mantissa.integerDigits;
    mantissa.digits += text[pos];
  }
  mantissa.anyDigit = !mantissa.digits.empty();
  if (pos < text.size() && text[pos] == '.') {
    mantissa.digits += '.';
    for (++pos; pos < text.size() && isDigit(text[pos]); ++pos) {
      if (text[pos] != '0') mantissa.nonZero = true;
      if (!mantissa.nonZero) ++mantissa.leadingZeros;
      mantissa.digits += text[pos];
      mantissa.anyDigit = true;
    }
  }
  mantissa.end = pos;
  return mantissa;
}

// The exponent at the front of `text` ("E-12", "d+3"), its size capped; 0
// where no digits follow the letter.
long long readExponent(std::string_view text) {
  if (text.empty() || (text[0] != 'E' && text[0] != 'e' && text[0] != 'D' && text[0] != 'd')) return 0;
  std::size_t at = 1;
  const bool negative = at < text.size() && text[at] == '-';
  if (at < text.size() && (text[at] == '-' || text[at] == '+')) ++at;
  long long exponent = 0;
  for (; at < text.size() && isDigit(text[at]); ++at)
    exponent = std::min(exponent * 10 + (text[at] - '0'), 1'000'000'000LL);
  return negative ? -exponent : exponent;
}

// A decimal number without its sign, read exactly by from_chars.
std::optional<double> parseDecimal(std::string_view text) {
  const Mantissa mantissa = readMantissa(text);
  if (!mantissa.anyDigit) return std::nullopt;
  if (!mantissa.nonZero) return 0.0;
  const long long exponent = readExponent(text.substr(mantissa.end));
  const std::string number = mantissa.digits + 'e' + std::to_string(exponent);
  double value = 0;
  const auto [end, error] = std::from_chars(number.data(), number.data() + number.size(), value);
  if (error == std::errc::result_out_of_range) {
    // Too large or too small for a double: the decimal magnitude says which.
    const long long magnitude =
        (mantissa.integerDigits > 0 ? mantissa.integerDigits : -mantissa.leadingZeros) + exponent;
    return magnitude > 0 ? std::numeric_limits<double>::infinity() : 0.0;
  }
  return value;
}

// Exact decimal digits of a positive finite value rounded half up to at most
// `significant` digits, and the decimal exponent of the first digit.
struct Decimal {
  std::string digits;  // no trailing zeros, at least one digit
  int exponent = 0;
};

Decimal roundedDecimal(double value, int significant) {
  // A double has at most 767 significant decimal digits: 780 is exact.
  auto expand = [&](int precision) {
    std::string text(precision + 16, '\0');
    const auto result =
        std::to_chars(text.data(), text.data() + text.size(), value, std::chars_format::scientific, precision);
    text.resize(result.ptr - text.data());
    return text;
  };
  std::string text = expand(significant + 10);
  const auto tailIsHalf = [&] {
    const std::size_t e = text.find('e');
    return text[significant + 1] == '5' && text.find_first_not_of('0', significant + 2) == e;  // only zeros after the 5
  };
  // Rounded at the 26th digit, "5000000000" may hide a tail below one half.
  if (tailIsHalf()) text = expand(780);
  const std::size_t e = text.find('e');
  Decimal result;
  int exponent = 0;
  std::from_chars(text.data() + e + (text[e + 1] == '+' ? 2 : 1), text.data() + text.size(), exponent);
  result.digits = text.substr(0, 1) + text.substr(2, significant - 1);
  if (text[significant + 1] >= '5') {
    int at = significant - 1;
    for (; at >= 0 && result.digits[at] == '9'; --at) result.digits[at] = '0';
    if (at < 0) {
      result.digits.insert(result.digits.begin(), '1');
      result.digits.pop_back();
      ++exponent;
    } else {
      ++result.digits[at];
    }
  }
  result.digits.erase(result.digits.find_last_not_of('0') + 1);
  result.exponent = exponent;
  return result;
}

// d.ddd...E+ddd: the point only before further digits, at least three
// digits of exponent.
std::string scientificText(const std::string& sign, const Decimal& decimal) {
  std::string text = decimal.digits.substr(0, 1);
  if (decimal.digits.size() > 1) text += "." + decimal.digits.substr(1);
  const int exponent = decimal.exponent;
  const std::string power = std::to_string(std::abs(exponent));
  return sign + text + "E" + (exponent < 0 ? "-" : "+") + std::string(3 - std::min<std::size_t>(power.size(), 3), '0') +
         power;
}

std::string grouped(std::int64_t magnitude) {
  if (magnitude < 1000) return std::to_string(magnitude);
  std::string units = std::to_string(magnitude % 1000);
  return std::to_string(magnitude / 1000) + "," + std::string(3 - units.size(), '0') + units;
}

}  // namespace

std::optional<double> parseNumber(std::string_view text) {
  const std::size_t start = text.find_first_not_of(' ');
  if (start == std::string_view::npos) return std::nullopt;
  text.remove_prefix(start);
  const bool negative = text.starts_with('-');
  if (text.starts_with('-') || text.starts_with('+')) text.remove_prefix(1);
  std::optional<double> value;
  if (const auto prefix = basePrefix(text)) {
    value = parseInBase(text.substr(prefix->second), prefix->first);
  } else {
    value = parseDecimal(text);
  }
  if (value && negative) *value = -*value;
  return value;
}

std::int32_t leadingInteger(std::string_view text) {
  const double value = std::trunc(parseNumber(text).value_or(0.0));
  if (value >= std::numeric_limits<std::int32_t>::max()) return std::numeric_limits<std::int32_t>::max();
  if (value <= std::numeric_limits<std::int32_t>::min()) return std::numeric_limits<std::int32_t>::min();
  return static_cast<std::int32_t>(value);
}

std::string floatText(double value) {
  if (value == 0) return "0";
  if (!std::isfinite(value)) return std::isnan(value) ? "NaN" : (value < 0 ? "-Inf" : "Inf");
  const std::string sign = value < 0 ? "-" : "";
  const Decimal decimal = roundedDecimal(std::fabs(value), 15);
  const std::string& digits = decimal.digits;
  const int exponent = decimal.exponent;
  if (exponent >= 0 && exponent <= 11) {
    const auto integerLength = static_cast<std::size_t>(exponent) + 1;
    std::string text = digits.substr(0, integerLength);
    text.append(integerLength - text.size(), '0');
    if (digits.size() > integerLength) text += "." + digits.substr(integerLength);
    return sign + text;
  }
  if (exponent >= -6 && exponent < 0) return sign + "0." + std::string(-exponent - 1, '0') + digits;
  return scientificText(sign, decimal);
}

std::string floatTextWithin(double value, std::size_t width) {
  std::string text = floatText(value);
  const bool plain = text.find('E') == std::string::npos;
  if (!std::isfinite(value) || (plain && text.size() <= width)) return text;
  const std::string sign = value < 0 ? "-" : "";
  // Besides the digits: the sign, the point and the five characters of "E+ddd".
  const int digits = std::max(2, static_cast<int>(width) - static_cast<int>(sign.size()) - 6);
  Decimal decimal = roundedDecimal(std::fabs(value), digits);
  decimal.digits.resize(static_cast<std::size_t>(digits), '0');
  return scientificText(sign, decimal);
}

std::string countTextWithin(std::int64_t value, std::size_t width) {
  const std::string sign = value < 0 ? "-" : "";
  // The magnitude as unsigned, so that the smallest int64 does not overflow.
  const std::uint64_t magnitude = value < 0 ? 0 - static_cast<std::uint64_t>(value) : static_cast<std::uint64_t>(value);
  struct Unit {
    std::uint64_t size;
    const char* name;
  };
  constexpr Unit kUnits[] = {
      {1'000'000, "Mio"}, {1'000'000'000, "Mrd"}, {1'000'000'000'000, "Bio"}, {1'000'000'000'000'000, "Brd"}};
  std::string text = sign + std::to_string(magnitude);
  for (const Unit& unit : kUnits)
    if (text.size() > width) text = sign + std::to_string(magnitude / unit.size) + unit.name;
  return text;
}

std::string pictureText(std::int64_t value) {
  constexpr std::size_t kWidth = 7;
  // "###,###" where it fits, else the count's text in seven characters.
  std::string text;
  if (value > -1'000'000 && value < 1'000'000) text = std::string(value < 0 ? "-" : "") + grouped(std::abs(value));
  if (text.empty() || text.size() > kWidth) text = countTextWithin(value, kWidth);
  if (text.size() < kWidth) text.insert(0, kWidth - text.size(), ' ');
  return text;
}

bool sameButForCase(std::string_view a, std::string_view b) {
  return std::ranges::equal(a, b, [](char x, char y) { return lowerLetter(x) == lowerLetter(y); });
}

}  // namespace lotto
