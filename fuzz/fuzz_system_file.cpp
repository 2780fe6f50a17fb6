// The system file reader on arbitrary file content, read as the program reads it.
#include <cstdint>
#include <string>
#include <string_view>

#include "check.h"
#include "platform/lines.h"
#include "platform/text_rules.h"
#include "systems/system_format.h"

using namespace lotto;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string_view content(reinterpret_cast<const char*>(data), size);
  const std::vector<std::string> lines = splitLines(content, kSystemFileCapacity);
  const PartialSystem system = parseSystemFile(lines);

  FUZZ_CHECK(system.rows.size() == (lines.empty() ? 0 : lines.size() - 1));
  if (!lines.empty()) FUZZ_CHECK(system.numberCount == leadingInteger(lines.front()));
  FUZZ_CHECK(systemPlayable(system) == (!system.rows.empty() && system.numberCount >= 6 && system.numberCount <= 48));

  for (std::size_t i = 1; i < lines.size(); ++i) {
    const RowFields fields = systemRowFields(lines[i]);
    // The six fields joined again are the line, up to a seventh field.
    std::string joined;
    for (std::size_t k = 0; k < fields.size(); ++k) {
      FUZZ_CHECK(fields[k].find('\xAC') == std::string::npos);
      if (k > 0) joined += '\xAC';
      joined += fields[k];
      FUZZ_CHECK(system.rows[i - 1][k] == leadingInteger(fields[k]));
    }
    std::size_t separators = 0;
    for (const char c : lines[i]) separators += c == '\xAC';
    if (separators <= 5) {
      // Missing fields are empty.
      FUZZ_CHECK(joined == lines[i] + std::string(5 - separators, '\xAC'));
    } else {
      FUZZ_CHECK(lines[i].starts_with(joined + '\xAC'));
    }
  }

  // What the program writes of a system it read reads back as the same system.
  const std::vector<std::string> written = systemFileLines(system);
  FUZZ_CHECK(written.size() == system.rows.size() + 1);
  FUZZ_CHECK(parseSystemFile(splitLines(joinLines(written), kSystemFileCapacity)) == system);
  return 0;
}
