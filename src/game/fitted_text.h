// Texts that must end before a pixel column: a name read from a tip file can
// be far longer than the place that shows it.
#pragma once

#include <algorithm>
#include <cstddef>
#include <string_view>

#include "platform/font.h"

namespace lotto {

// The first characters of `text` whose cells, drawn from x, end left of the
// column `limit`.
inline std::string_view fittedText(std::string_view text, int x, int limit) {
  return text.substr(0, static_cast<std::size_t>(std::max(0, (limit - x) / kCellWidth)));
}

}  // namespace lotto
