// Primitives: the program's only way to its window, mouse, keyboard, files,
// printer, loudspeaker and random numbers. Drawing and typed input work on the
// shared canvas here; the rest is up to a backend (the Qt window, or the
// scripted one of the tests and the benchmark).
#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/canvas.h"
#include "platform/font.h"
#include "platform/history_view.h"
#include "platform/random.h"

namespace lotto {

// The menu text table: titles, entries and empty texts, indices 0 to 31.
using MenuTexts = std::array<std::string, 32>;
// Where in each text its mnemonic letter stands, the one Alt and that letter
// choose; negative for none.
using MenuMnemonics = std::array<int, 32>;

// Thrown out of any wait when the user closes the window, and out of any
// wait for the user once a signal asked the program to end: the program ends.
struct ProgramEnd {};

// What the file dialog is asked for: its button reads "Öffnen" or "Speichern".
enum class FileUse { Load, Save };

struct Point {
  int x = 0;
  int y = 0;
};

// Key codes: the low byte is the code page 1252 character, 0 for keys
// without one (cursor and function keys carry a scan code above it).
inline constexpr int kKeyBackspace = 8;
inline constexpr int kKeyReturn = 13;
inline constexpr int kKeyEscape = 27;
inline constexpr int kKeySpace = 32;

class Primitives {
 public:
  // Made at the program's start: from then on a write beyond the file size
  // limit fails like any other write instead of ending the program.
  explicit Primitives(std::uint64_t seed);
  virtual ~Primitives() = default;
  Primitives(const Primitives&) = delete;
  Primitives& operator=(const Primitives&) = delete;

  // --- Window and menu -------------------------------------------------
  // Opens the main window maximised with this title.
  virtual void openWindow(std::string_view title) = 0;
  // The menu bar; F10 opens its first menu.
  virtual void MENU_BAR(const MenuTexts& texts, const MenuMnemonics& mnemonics) = 0;
  // Sleeps in the event loop until a menu entry is chosen; returns its index.
  // A choice made while the last action ran is returned at once. Keys and
  // buttons of the idle menu are dropped: an action starts with none waiting.
  virtual int waitMenuChoice() = 0;
  // True when window events are due to be handled again; cheap to ask.
  virtual bool eventsDue() = 0;
  // Handles pending window events and shows the canvas; a menu choice made
  // meanwhile waits for waitMenuChoice, as an action is running.
  virtual void handleEvents() = 0;
  virtual void closeWindow() = 0;
  // True once a signal has asked the program to end (SIGTERM, SIGINT or
  // SIGHUP): a run then stops after its draw as the stop answer "Ja" stops
  // it, and the next wait for the user, a dialog too, ends the program with
  // ProgramEnd.
  virtual bool terminationRequested() { return false; }

  // --- Drawing state and drawing ----------------------------------------
  void SET_COLOR(int index) { canvas_.setColor(index); }
  void SET_BACK_COLOR(int index) { canvas_.setBackColor(index); }
  void SET_FILL(int style) { canvas_.setFill(style); }
  void SET_LINE(int style, int width) { canvas_.setLine(style, width); }
  void FILL_BOX(int x1, int y1, int x2, int y2) { canvas_.fillBox(x1, y1, x2, y2); }
  void FRAME_BOX(int x1, int y1, int x2, int y2) { canvas_.frameBox(x1, y1, x2, y2); }
  // Clears the client area outside the rectangle, drawing state untouched.
  void clearOutside(int x1, int y1, int x2, int y2) { canvas_.clearOutside(x1, y1, x2, y2); }
  // Opaque text, top-left corner at (x, y); an empty text draws nothing.
  void DRAW_TEXT(int x, int y, std::string_view text);
  // Text at the text cursor cell, which then moves behind it; an empty text
  // only places the cursor.
  void PRINT_AT(int column, int row, std::string_view text);
  // Moves the text cursor to column 0 of the next row.
  void NEW_LINE();
  // A number through the picture "###,###" at the text cursor.
  void PRINT_USING(std::string_view picture, std::int64_t value);
  // The text drawn at (x, y) is what the user is to heed now, a message or
  // the field of a typed input: assistive technology is pointed at it.
  virtual void drawAttentionTo(int /*x*/, int /*y*/) {}
  // What the keys do now, where the canvas names only the mouse: the
  // window's tooltip and what assistive technology reads of the canvas.
  virtual void describeKeys(std::string_view /*text*/) {}

  // --- Typed input at the text cursor -----------------------------------
  // Writes "? ", then reads a line of at most 255 characters.
  std::string INPUT_TEXT();
  // Reads a line until it holds a number (a beep otherwise); truncated.
  std::int32_t INPUT_NUMBER();
  // Edits `current` in place, at most `maxLength` characters; the characters
  // in `refused` cannot be typed.
  std::string EDIT_TEXT(int maxLength, std::string_view current, std::string_view refused = {});

  // --- Dialogs ------------------------------------------------------------
  // Modal box; lines split at "|", buttons too, numbered from 1. Icons: 0 none,
  // 1 exclamation, 2 question, 3 stop, 4 information, 5 the program's own.
  virtual int ALERT_BOX(int icon, std::string_view text, int defaultButton, std::string_view buttons) = 0;
  // The file dialog "Fileselect"; the full path chosen, or "" when cancelled.
  virtual std::string SELECT_FILE(std::string_view mask, std::string_view defaultName, FileUse use) = 0;

  // --- Files (throw PlatformError) ----------------------------------------
  bool FILE_EXISTS(const std::string& path);
  // The folder of the program's data (its title picture), found from the
  // program's own file; an absolute path without "/" at its end.
  virtual std::string dataFolder();
  void WRITE_LINES(const std::string& path, const std::vector<std::string>& lines);
  // Lines 1.. of the file, at most `capacity` of them; nothing when no file
  // has that name. Whatever else stands there is refused. Where a save of
  // the file was broken off, a message box offers the old bytes it kept.
  std::optional<std::vector<std::string>> READ_LINES(const std::string& path, std::size_t capacity);

  // --- Printer (throws PlatformError) -------------------------------------
  virtual void PRINTER_LINE(std::string_view text) = 0;
  // Ends the printing action: closes the printer port, or, where there is
  // none, prints the lines held so far through the print dialog. After a
  // failed printer operation it only gives the printer up.
  virtual void endPrinting() = 0;

  // --- Pictures -------------------------------------------------------------
  Picture SAVE_AREA(int x1, int y1, int x2, int y2) { return canvas_.save(x1, y1, x2, y2); }
  void RESTORE_AREA(int x, int y, Picture& picture);
  // Shows a bitmap file at (x, y); a file that is no readable bitmap shows nothing.
  virtual void SHOW_PICTURE(const std::string& path, int x, int y) = 0;

  // --- The window "Lotto - Verlauf" -------------------------------------------
  // Opens it beside the game screen, or raises it, showing the view.
  virtual void showHistory(const HistoryView& view) = 0;
  // True while it is open and due for its view anew (at most ten times a
  // second); cheap to ask.
  virtual bool historyDue() = 0;
  // Its view anew, while it is open.
  virtual void updateHistory(const HistoryView& view) = 0;

  // --- Mouse and keyboard ---------------------------------------------------
  virtual void SET_MOUSE_SHAPE(int shape) = 0;  // 0 arrow, 2 hourglass
  virtual void SET_MOUSE_POSITION(int x, int y) = 0;
  virtual int MOUSE_BUTTONS() = 0;  // held now: 0 none, 1 left, 2 right, 3 both
  virtual Point MOUSE_POSITION() = 0;
  virtual int KEY_PRESSED() = 0;  // next key of the queue, or 0
  // Sleeps until a key is pressed or a mouse button changes.
  virtual void waitInput() = 0;

  // --- Time, sound, chance ----------------------------------------------------
  virtual void PAUSE(int ticks) = 0;  // ticks of 55 ms, events handled
  // A tone for duration + 1 ticks; below 20 Hz silent, 0 Hz takes no time.
  virtual void SOUND(int frequencyHz, int durationTicks) = 0;
  virtual void beep() = 0;
  int RANDOM_BELOW(int n) { return static_cast<int>(random_.below(static_cast<std::uint32_t>(n))); }
  Random& random() { return random_; }

  const Canvas& canvas() const { return canvas_; }

 protected:
  // Called for every text drawn, so the scripted backend can record it.
  virtual void textDrawn(int /*x*/, int /*y*/, std::string_view /*text*/) {}

 private:
  std::string readLine(std::string text, std::size_t maxLength, std::string_view refused);
  int nextKey();

  Canvas canvas_;
  Random random_;
  int cursorColumn_ = 0;
  int cursorRow_ = 0;
  struct InputField {
    int x = -1;
    int y = -1;
    std::size_t length = 0;
  } lastInput_;
};

}  // namespace lotto
