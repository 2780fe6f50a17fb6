// The tip number file reader on arbitrary file content, read as the program
// reads it (four lines at most), and the line writer on the numbers found.
#include <algorithm>
#include <cstdint>
#include <string>
#include <string_view>

#include "check.h"
#include "platform/lines.h"
#include "platform/text_rules.h"
#include "systems/tip_format.h"

using namespace lotto;

namespace {

bool validByDefinition(const std::vector<std::int32_t>& numbers) {
  for (std::size_t i = 0; i < numbers.size(); ++i) {
    if (numbers[i] < 1 || numbers[i] > 49) return false;
    for (std::size_t j = 0; j < i; ++j)
      if (numbers[j] == numbers[i]) return false;
  }
  return true;
}

void checkLine(const std::string& line) {
  const TipLine parsed = parseTipLine(line);
  FUZZ_CHECK(parsed.name.find('\xAC') == std::string::npos);
  // Name and fields with their separators are the line again, byte for byte.
  std::string joined = parsed.name;
  std::vector<std::int32_t> numbers;
  for (const std::string& field : parsed.fields) {
    FUZZ_CHECK(field.find('\xAC') == std::string::npos);
    joined += '\xAC' + field;
    numbers.push_back(leadingInteger(field));
  }
  FUZZ_CHECK(joined == line);
  FUZZ_CHECK(tipNumbersValid(numbers) == validByDefinition(numbers));

  // Written again, every number takes two digits at least and reads back.
  std::vector<std::int32_t> written = numbers;
  for (std::int32_t& number : written) number = number < 0 ? 0 : number;
  const std::string text = tipFileLine(parsed.name, written);
  const TipLine back = parseTipLine(text);
  FUZZ_CHECK(back.name == parsed.name && back.fields.size() == written.size());
  for (std::size_t i = 0; i < written.size(); ++i) {
    FUZZ_CHECK(back.fields[i].size() >= 2 && leadingInteger(back.fields[i]) == written[i]);
    if (written[i] >= 1 && written[i] <= 49)
      FUZZ_CHECK(back.fields[i] == tipNumberText(written[i]) && back.fields[i].size() == 2);
  }

  // The name cut as loading cuts it, with playable numbers: the saved line
  // reads back whole.
  if (written.empty() || written.size() > 48) return;
  std::vector<std::int32_t> playable = written;
  for (std::int32_t& number : playable) number = std::clamp(number, 1, 49);
  const std::string saved = tipFileLine(parsed.name.substr(0, longestTipFileName(playable.size())), playable);
  FUZZ_CHECK(splitLines(joinLines({saved}), 1) == std::vector<std::string>{saved});
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string_view content(reinterpret_cast<const char*>(data), size);
  const std::vector<std::string> lines = splitLines(content, 4);
  FUZZ_CHECK(lines.size() <= 4);
  for (const std::string& line : lines) checkLine(line);
  return 0;
}
