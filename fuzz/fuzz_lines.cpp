// Line reading: the first two bytes give the capacity, the rest is the file.
#include <cstdint>
#include <string>
#include <string_view>

#include "check.h"
#include "platform/lines.h"

using namespace lotto;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  if (size < 2) return 0;
  const std::size_t capacity = (data[0] | data[1] << 8) % 2048;
  const std::string_view content(reinterpret_cast<const char*>(data + 2), size - 2);
  const std::vector<std::string> lines = splitLines(content, capacity);

  FUZZ_CHECK(lines.size() <= capacity);
  std::string joined;
  for (const std::string& line : lines) {
    FUZZ_CHECK(line.size() <= kMaxLineLength);
    FUZZ_CHECK(line.find('\n') == std::string::npos);
    joined += line;
  }
  // Only line feeds and the CR right before one are dropped: the lines together
  // are the content without them, cut short only where the capacity is full.
  std::string kept;
  for (std::size_t i = 0; i < content.size(); ++i) {
    if (content[i] == '\n') continue;
    // A CR that ends the file ends its last line like a CR LF.
    if (content[i] == '\r' && (i + 1 == content.size() || content[i + 1] == '\n')) continue;
    kept += content[i];
  }
  if (lines.size() < capacity) {
    FUZZ_CHECK(joined == kept);
  } else {
    FUZZ_CHECK(kept.starts_with(joined));
  }
  // Fed in pieces, as a file is read, the content gives the same lines.
  const std::size_t piece = 1 + data[1] % 13;
  LineSplitter pieces(capacity);
  for (std::size_t at = 0; at < content.size() && pieces.take(content.substr(at, piece)); at += piece) {
  }
  FUZZ_CHECK(std::move(pieces).finish() == lines);
  // Lines written by the program read back unchanged.
  bool writable = true;
  for (const std::string& line : lines) writable = writable && line.find('\r') == std::string::npos;
  if (writable) FUZZ_CHECK(splitLines(joinLines(lines), capacity) == lines);
  return 0;
}
