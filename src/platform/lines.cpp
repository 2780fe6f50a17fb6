#include "platform/lines.h"

namespace lotto {

void LineSplitter::store() {
  if (!line_.empty() && line_.back() == '\r') line_.pop_back();
  lines_.push_back(std::move(line_));
  line_.clear();
}

bool LineSplitter::take(std::string_view bytes) {
  for (const char c : bytes) {
    if (full()) return false;
    if (c == '\n') {
      store();
      continue;
    }
    // The cut falls after 261 characters; a CR right there may still end the line.
    if (line_.size() == kMaxLineLength && c != '\r') {
      // Cut, not ended: a CR as the 261st character stays.
      lines_.push_back(std::move(line_));
      line_.clear();
    } else if (line_.size() > kMaxLineLength) {
      line_.pop_back();
      lines_.push_back(std::move(line_));
      line_ = "\r";
      if (full()) return false;
    }
    line_ += c;
  }
  return !full();
}

std::vector<std::string> LineSplitter::finish() && {
  if (!line_.empty() && !full()) store();
  return std::move(lines_);
}

std::vector<std::string> splitLines(std::string_view content, std::size_t capacity) {
  LineSplitter splitter(capacity);
  splitter.take(content);
  return std::move(splitter).finish();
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
