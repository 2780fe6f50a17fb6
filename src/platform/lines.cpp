#include "platform/lines.h"

namespace lotto {

std::vector<std::string> splitLines(std::string_view content, std::size_t capacity) {
  std::vector<std::string> lines;
  std::string line;
  auto store = [&] {
    if (!line.empty() && line.back() == '\r') line.pop_back();
    lines.push_back(std::move(line));
    line.clear();
  };
  for (const char c : content) {
    if (lines.size() >= capacity) return lines;
    if (c == '\n') {
      store();
      continue;
    }
    // The cut falls after 261 characters; a CR right there may still end the line.
    if (line.size() == kMaxLineLength && c != '\r') {
      // Cut, not ended: a CR as the 261st character stays.
      lines.push_back(std::move(line));
      line.clear();
    } else if (line.size() > kMaxLineLength) {
      line.pop_back();
      lines.push_back(std::move(line));
      line = "\r";
      if (lines.size() >= capacity) return lines;
    }
    line += c;
  }
  if (!line.empty() && lines.size() < capacity) store();
  return lines;
}

std::string joinLines(const std::vector<std::string>& lines) {
  std::string content;
  for (const auto& line : lines) {
    content += line;
    content += "\r\n";
  }
  return content;
}

}  // namespace lotto
