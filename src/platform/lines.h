// Reading and writing the lines of the program's text files.
#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace lotto {

inline constexpr std::size_t kMaxLineLength = 261;

// Cuts content into lines as it arrives: LF ends a line, a CR right before
// it is dropped, a line longer than 261 characters continues as the next
// line, and a last line without LF is kept. It keeps at most `capacity`
// lines and wants nothing after them, so a reader never holds more of a file
// than those lines, however large the file is.
class LineSplitter {
 public:
  explicit LineSplitter(std::size_t capacity) : capacity_(capacity) {}

  // Takes the next bytes of the content; false once the lines are full.
  bool take(std::string_view bytes);
  // The lines, with a last one that has no LF.
  std::vector<std::string> finish() &&;

 private:
  bool full() const { return lines_.size() >= capacity_; }
  void store();

  std::size_t capacity_;
  std::vector<std::string> lines_;
  std::string line_;
};

// The lines of a whole content, as LineSplitter cuts them.
std::vector<std::string> splitLines(std::string_view content, std::size_t capacity);

// Joins lines, each followed by CR LF.
std::string joinLines(const std::vector<std::string>& lines);

}  // namespace lotto
