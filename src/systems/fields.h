// The fields of a line in the two text files: kFieldSeparator separates
// them, nothing else does.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "game/game_state.h"

namespace lotto {

// The texts between the separators; a line without one is a single field.
inline std::vector<std::string> splitFields(std::string_view line) {
  std::vector<std::string> fields(1);
  for (const char c : line) {
    if (c == kFieldSeparator)
      fields.emplace_back();
    else
      fields.back() += c;
  }
  return fields;
}

}  // namespace lotto
