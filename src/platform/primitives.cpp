/*
 * Builds text output, typed input and file access from the canvas and the calls a backend
 * supplies. Printed text goes through DRAW_TEXT, which draws it and then reports it to the
 * textDrawn hook. The typed inputs share readLine, which starts at the text cursor, takes keys
 * from nextKey and leaves the cursor at the start of the next row.
 */
#include "platform/primitives.h"

#include <filesystem>

#include "platform/backup.h"
#include "platform/codepage.h"
#include "platform/data_folder.h"
#include "platform/files.h"
#include "platform/lines.h"
#include "platform/text_rules.h"

namespace lotto {
namespace {

constexpr std::size_t kInputLength = 255;

// Characters a line accepts: printable code page 1252 bytes with a glyph.
bool typeable(int code) {
  const int c = code & 0xFF;
  // A code above 0xFF is refused even when its low byte is a letter: 0x0141 ends in 0x41, "A", but
  // carries a scan code.
  if (code > 0xFF || c < 32 || c == 127) return false;
  return c < 0x80 || cp1252Defined(static_cast<unsigned char>(c));
}

}  // namespace

Primitives::Primitives(std::uint64_t seed) : canvas_(Font::standard()), random_(seed) { ignoreFileSizeSignal(); }

void Primitives::DRAW_TEXT(int x, int y, std::string_view text) {
  if (text.empty()) return;
  canvas_.drawText(x, y, text);
  textDrawn(x, y, text);
}

// One byte is one cell: "ab" printed at column 3 leaves the cursor at column 5.
void Primitives::PRINT_AT(int column, int row, std::string_view text) {
  cursorColumn_ = column;
  cursorRow_ = row;
  DRAW_TEXT(column * kCellWidth, row * kCellHeight, text);
  cursorColumn_ += static_cast<int>(text.size());
}

void Primitives::NEW_LINE() {
  cursorColumn_ = 0;
  ++cursorRow_;
}

void Primitives::PRINT_USING(std::string_view /*picture: always "###,###"*/, std::int64_t value) {
  PRINT_AT(cursorColumn_, cursorRow_, pictureText(value));
}

// Asks the queue before sleeping, so a key already waiting is returned at once. The loop is needed
// because a mouse button also wakes waitInput.
int Primitives::nextKey() {
  for (;;) {
    if (const int key = KEY_PRESSED(); key != 0) return key;
    waitInput();
  }
}

std::string Primitives::readLine(std::string text, std::size_t maxLength, std::string_view refused) {
  const int x = cursorColumn_ * kCellWidth;
  const int y = cursorRow_ * kCellHeight;
  // An input asked again at the same place starts on a clean field.
  std::size_t shown = lastInput_.x == x && lastInput_.y == y ? lastInput_.length : 0;
  auto show = [&](bool caret) {
    // Blanks cover what the last drawing left behind: after "abc_" a Backspace draws "ab_" and one
    // blank, and shown falls from 4 to 3.
    std::string cells = text + (caret ? "_" : "");
    if (cells.size() < shown) cells.append(shown - cells.size(), ' ');
    DRAW_TEXT(x, y, cells);
    shown = text.size() + (caret ? 1 : 0);
  };
  show(true);
  drawAttentionTo(x, y);
  for (;;) {
    const int key = nextKey();
    if (key == kKeyReturn) break;
    if (key == kKeyBackspace) {
      if (!text.empty()) text.pop_back();
    } else if (typeable(key) && text.size() < maxLength &&
               refused.find(static_cast<char>(key)) == std::string_view::npos) {
      text += static_cast<char>(key);
    } else {
      continue;
    }
    show(true);
  }
  show(false);
  // Kept for the next readLine: at the same place it blanks this many cells, even when it starts
  // with an empty text.
  lastInput_ = {x, y, text.size()};
  NEW_LINE();
  return text;
}

std::string Primitives::INPUT_TEXT() {
  PRINT_AT(cursorColumn_, cursorRow_, "? ");
  return readLine({}, kInputLength, {});
}

std::int32_t Primitives::INPUT_NUMBER() {
  const int column = cursorColumn_;
  const int row = cursorRow_;
  for (;;) {
    const std::string line = readLine({}, kInputLength, {});
    if (parseNumber(line)) return leadingInteger(line);
    beep();
    PRINT_AT(column, row, std::string(line.size() + 1, ' '));
    // Draws nothing, but brings the cursor back from behind the blanks to the start of the field.
    PRINT_AT(column, row, "");
  }
}

// A negative limit counts as 0, since the cast would make it huge. Refused characters already in
// current stay, as only typed keys are checked.
std::string Primitives::EDIT_TEXT(int maxLength, std::string_view current, std::string_view refused) {
  const auto limit = static_cast<std::size_t>(maxLength < 0 ? 0 : maxLength);
  return readLine(std::string(current.substr(0, limit)), limit, refused);
}

bool Primitives::FILE_EXISTS(const std::string& path) { return fileExists(path); }

std::string Primitives::dataFolder() { return programDataFolder(); }

void Primitives::WRITE_LINES(const std::string& path, const std::vector<std::string>& lines) {
  writeFileSafely(path, joinLines(lines));
}

std::optional<std::vector<std::string>> Primitives::READ_LINES(const std::string& path, std::size_t capacity) {
  // A save of the file that was broken off left its old bytes beside it:
  // the file may be torn, and the user chooses which to load.
  if (const std::optional<std::string> backup = leftoverBackup(path)) {
    const std::string name = utf8ToCp1252(std::filesystem::path(path).filename().string());
    // Only button 1, "Sicherung", loads the backup; any other answer goes on to the file itself.
    if (ALERT_BOX(1, " |   " + name + " wurde beim Speichern unterbrochen.|   Die Sicherung des alten Inhalts laden?",
                  1, "Sicherung|Datei") == 1)
      return readLines(*backup, capacity);
  }
  return readLines(path, capacity);
}

void Primitives::RESTORE_AREA(int x, int y, Picture& picture) {
  canvas_.put(x, y, picture);
  picture = Picture{};
}

}  // namespace lotto
