// Number from text on arbitrary bytes, and the two number texts on values
// decoded from the same bytes.
#include <cmath>
#include <cstdint>
#include <cstring>
#include <limits>
#include <string>
#include <string_view>

#include "check.h"
#include "platform/text_rules.h"

using namespace lotto;

namespace {

template <typename T>
T decoded(const std::uint8_t* data, std::size_t size) {
  T value{};
  std::memcpy(&value, data, std::min(size, sizeof value));
  return value;
}

void checkParse(std::string_view text) {
  const std::optional<double> value = parseNumber(text);
  const std::int32_t integer = leadingInteger(text);
  // Leading blanks are skipped.
  const std::string padded = "  " + std::string(text);
  const std::optional<double> paddedValue = parseNumber(padded);
  FUZZ_CHECK(paddedValue.has_value() == value.has_value());
  if (value && !std::isnan(*value)) FUZZ_CHECK(*paddedValue == *value);
  FUZZ_CHECK(leadingInteger(padded) == integer);
  if (!value) FUZZ_CHECK(integer == 0);
  // A sign in front of a digit negates exactly.
  if (!text.empty() && text[0] >= '0' && text[0] <= '9') {
    const std::optional<double> negated = parseNumber("-" + std::string(text));
    FUZZ_CHECK(negated && value && *negated == -*value);
  }
}

void checkFloatText(double value) {
  const std::string text = floatText(value);
  FUZZ_CHECK(!text.empty() && text.size() <= 24);
  if (!std::isfinite(value)) return;
  // At most 15 significant digits, half up: the text reads back within half a
  // unit of the 15th digit, plus the rounding of reading it.
  const std::optional<double> back = parseNumber(text);
  FUZZ_CHECK(back.has_value());
  if (std::isinf(*back)) {
    FUZZ_CHECK(std::fabs(value) > 1.797693134862e308 && std::signbit(*back) == std::signbit(value));
    return;
  }
  FUZZ_CHECK(*back == value || std::fabs(*back - value) <= 5.3e-15 * std::fabs(value));
  FUZZ_CHECK(floatText(-value) == (value == 0 ? "0" : (text[0] == '-' ? text.substr(1) : "-" + text)));
}

void checkFloatTextWithin(double value) {
  for (std::size_t width = 9; width <= 24; ++width) {
    const std::string text = floatTextWithin(value, width);
    FUZZ_CHECK(!text.empty() && text.size() <= width);
    if (!std::isfinite(value)) continue;
    if (text.find('E') != std::string::npos) FUZZ_CHECK(text.size() == width);
    // Rounded half up to the digits that fill the field.
    const std::optional<double> back = parseNumber(text);
    FUZZ_CHECK(back.has_value());
    if (std::isinf(*back)) {
      FUZZ_CHECK(std::fabs(value) > 1.7e308 && std::signbit(*back) == std::signbit(value));
      continue;
    }
    const int digits = static_cast<int>(width) - (value < 0 ? 1 : 0) - 6;
    FUZZ_CHECK(std::fabs(*back - value) <= 6 * std::pow(10.0, -std::min(digits, 15)) * std::fabs(value));
  }
}

void checkPicture(std::int64_t value) {
  const std::string text = pictureText(value);
  const std::uint64_t magnitude = value < 0 ? 0 - static_cast<std::uint64_t>(value) : static_cast<std::uint64_t>(value);
  FUZZ_CHECK(text.size() >= 7 && text.size() <= 8);
  if (value >= 0 || magnitude < 1'000'000'000'000'000'000) FUZZ_CHECK(text.size() == 7);
  if (magnitude <= 999'999) {
    // The digits without the group comma read back as the value.
    std::string digits;
    for (const char c : text)
      if (c != ',') digits += c;
    FUZZ_CHECK(leadingInteger(digits) == value);
  }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  checkParse(std::string_view(reinterpret_cast<const char*>(data), size));
  checkFloatText(decoded<double>(data, size));
  checkFloatText(static_cast<double>(decoded<std::int32_t>(data, size)));
  if (const auto value = parseNumber(std::string_view(reinterpret_cast<const char*>(data), size)))
    checkFloatText(*value);
  checkFloatTextWithin(decoded<double>(data, size));
  checkPicture(decoded<std::int64_t>(data, size));
  checkPicture(decoded<std::int32_t>(data, size));
  return 0;
}
