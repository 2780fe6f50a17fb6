/*
 * Converts between the lines of a system file and a PartialSystem, and judges whether the result
 * can be played. Parsing makes no judgement of its own, so a caller asks systemPlayable before
 * using what it read.
 */
#include "systems/system_format.h"

#include "platform/text_rules.h"
#include "systems/fields.h"

namespace lotto {

RowFields systemRowFields(std::string_view line) {
  const std::vector<std::string> fields = splitFields(line);
  RowFields row;
  for (std::size_t k = 0; k < row.size() && k < fields.size(); ++k) row[k] = fields[k];
  return row;
}

PartialSystem parseSystemFile(const std::vector<std::string>& lines) {
  PartialSystem system;
  // Keeps front() off an empty vector; the result, N 0 and no rows, is one that systemPlayable
  // refuses.
  if (lines.empty()) return system;
  system.numberCount = leadingInteger(lines.front());
  for (std::size_t i = 1; i < lines.size(); ++i) {
    const RowFields fields = systemRowFields(lines[i]);
    RowPlaces& row = system.rows.emplace_back();
    for (std::size_t k = 0; k < row.size(); ++k) row[k] = leadingInteger(fields[k]);
  }
  return system;
}

bool systemPlayable(const PartialSystem& system) {
  return !system.rows.empty() && system.numberCount >= kMinSystemNumbers && system.numberCount <= kMaxSystemNumbers;
}

std::string unplayableSystemText() { return " |   Fehler beim laden !!!|   Die Systemdatei ist fehlerhaft !!!"; }

std::vector<std::string> systemFileLines(const PartialSystem& system) {
  // N takes index 0, so the 1-based row r of the caller is found at lines[r].
  std::vector<std::string> lines{std::to_string(system.numberCount)};
  for (const RowPlaces& row : system.rows) {
    std::string line = std::to_string(row.front());
    for (std::size_t k = 1; k < row.size(); ++k) line += kFieldSeparator + std::to_string(row[k]);
    lines.push_back(std::move(line));
  }
  return lines;
}

}  // namespace lotto
