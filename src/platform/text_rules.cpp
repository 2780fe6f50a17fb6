#include "platform/text_rules.h"

namespace lotto {

std::optional<double> parseNumber(std::string_view) { return std::nullopt; }
std::int32_t leadingInteger(std::string_view) { return 0; }
std::string floatText(double) { return {}; }
std::string pictureText(std::int64_t) { return {}; }

}  // namespace lotto
