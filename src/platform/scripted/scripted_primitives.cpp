/*
 * Plays the user from a queue: calls such as choose(), key() and press() append items, and the
 * overrides of Primitives take them from the front. Where the program must have an answer and the
 * front item is of another kind, ScriptError is thrown, so a script has to list its items in the
 * order the program asks. Menus and dialogs first discard leftover mouse input. Mouse items change
 * the shared button and position state, which the program then reads by polling. Requests and
 * output are recorded for the test to look at afterwards.
 */
#include "platform/scripted/scripted_primitives.h"

#include <algorithm>
#include <new>

#include "platform/platform_error.h"

namespace lotto {
namespace {

// What each kind of script item is, in the order of the Item variant.
constexpr const char* kItemNames[] = {"a menu choice", "a message box answer", "a file dialog answer", "a key",
                                      "a mouse press", "a mouse release",      "a window close",       "a wait"};

// Whether the cell at (x, y) shows the glyph: its ink in one colour, its
// paper in another.
bool showsGlyph(const Canvas& screen, const Font::Glyph& glyph, int x, int y) {
  // -1 means not seen yet; the first ink pixel and the first paper pixel fix the two colours.
  int ink = -1, paper = -1;
  for (int row = 0; row < kCellHeight; ++row)
    for (int col = 0; col < kCellWidth; ++col) {
      const int colour = screen.pixel(x + col, y + row);
      // Bit 0 of a glyph row is its leftmost pixel.
      int& expected = (glyph[row] >> col) & 1 ? ink : paper;
      if (expected < 0) expected = colour;
      // A cell of one colour fits only a glyph that is all paper or all ink: for an empty glyph on
      // colour 3, paper becomes 3 and ink stays -1, so the two differ.
      if (expected != colour || ink == paper) return false;
    }
  return true;
}

// The first character whose glyph the cell at (x, y) shows, "?" for none.
char characterShown(const Canvas& screen, const Font& font, int x, int y) {
  // Where two glyphs look alike, the lower code wins.
  for (int c = 32; c < 256; ++c)
    if (showsGlyph(screen, font.glyph(static_cast<unsigned char>(c)), x, y)) return static_cast<char>(c);
  return '?';
}

// Labels are separated by '|', so "Ja|Nein" gives 2.
int buttonCount(std::string_view buttons) {
  int count = 1;
  for (const char c : buttons) count += c == '|';
  return count;
}

}  // namespace

ScriptedPrimitives::ScriptedPrimitives(std::uint64_t seed) : Primitives(seed) {}

void ScriptedPrimitives::choose(int menuIndex) { script_.push_back(Menu{menuIndex}); }
void ScriptedPrimitives::answer(int button) { script_.push_back(Answer{button}); }
void ScriptedPrimitives::chooseFile(std::string path) { script_.push_back(File{std::move(path)}); }
void ScriptedPrimitives::key(int code) { script_.push_back(Key{code}); }
void ScriptedPrimitives::press(int buttons, int x, int y) { script_.push_back(Press{buttons, x, y}); }
void ScriptedPrimitives::release() { script_.push_back(Release{}); }
void ScriptedPrimitives::closeByUser() { script_.push_back(Close{}); }
void ScriptedPrimitives::waitTicks(int ticks) { script_.push_back(Wait{ticks}); }

// Uses up waits at the front and stops at another kind of item. With waits of 3 and 5, passing 4
// ticks removes the first and leaves 4 of the second.
void ScriptedPrimitives::passTicks(int ticks) {
  while (ticks > 0 && !script_.empty()) {
    auto* wait = std::get_if<Wait>(&script_.front());
    if (wait == nullptr) return;
    const int passed = std::min(ticks, wait->ticks);
    wait->ticks -= passed;
    ticks -= passed;
    if (wait->ticks == 0) script_.pop_front();
  }
}

void ScriptedPrimitives::type(std::string_view line) {
  // Without the cast, characters above 127 would become negative codes where char is signed.
  for (const char c : line) key(static_cast<unsigned char>(c));
  key(kKeyReturn);
}

// The script, the mouse state, the history and printer counts and a stored script error stay as
// they are.
void ScriptedPrimitives::clearRecords() {
  alerts_.clear();
  fileRequests_.clear();
  texts_.clear();
  printed_.clear();
  tones_.clear();
  picturesShown_.clear();
  pausedTicks_ = 0;
  beeps_ = 0;
}

void ScriptedPrimitives::unexpected(std::string_view wanted) {
  std::string held = "nothing";
  if (!script_.empty()) held = kItemNames[script_.front().index()];
  broken("the program waits for " + std::string(wanted) + ", but the script holds " + held);
}

void ScriptedPrimitives::broken(const std::string& message) {
  brokenScript_ = message;
  throw ScriptError(message);
}

// A wait is not input: it hides the items behind it until a tone or a pause has used it up.
bool ScriptedPrimitives::frontIsInput() const {
  if (script_.empty()) return false;
  const Item& item = script_.front();
  return std::holds_alternative<Key>(item) || std::holds_alternative<Press>(item) ||
         std::holds_alternative<Release>(item) || std::holds_alternative<Close>(item);
}

// A key stays at the front for KEY_PRESSED() to fetch. A close is removed before the throw, so it
// ends the program only once.
void ScriptedPrimitives::applyInput() {
  if (script_.empty()) return;
  if (const auto* press = std::get_if<Press>(&script_.front())) {
    buttons_ = press->buttons;
    position_ = {press->x, press->y};
    script_.pop_front();
  } else if (std::holds_alternative<Release>(script_.front())) {
    buttons_ = 0;
    script_.pop_front();
  } else if (std::holds_alternative<Close>(script_.front())) {
    script_.pop_front();
    throw ProgramEnd{};
  }
}

// The mouse items are dropped without being applied, so position_ keeps its value. Keys stay, and
// the dialog then reports them as unexpected.
void ScriptedPrimitives::releaseBeforeDialog() {
  while (!script_.empty() &&
         (std::holds_alternative<Press>(script_.front()) || std::holds_alternative<Release>(script_.front())))
    script_.pop_front();
  buttons_ = 0;
}

int ScriptedPrimitives::waitMenuChoice() {
  // Keys and buttons of the idle menu answer nothing.
  while (frontIsInput() && !std::holds_alternative<Close>(script_.front())) script_.pop_front();
  buttons_ = 0;
  if (script_.empty()) throw ProgramEnd{};  // the journey is over: the user leaves
  if (std::holds_alternative<Close>(script_.front())) {
    script_.pop_front();
    throw ProgramEnd{};
  }
  // A wait left over here is an error too, since only tones and pauses consume it.
  const auto* menu = std::get_if<Menu>(&script_.front());
  if (menu == nullptr) unexpected("a menu choice");
  const int index = menu->index;
  script_.pop_front();
  return index;
}

// A key keeps this true until KEY_PRESSED() takes it, because handleEvents() leaves keys alone.
bool ScriptedPrimitives::eventsDue() { return frontIsInput(); }

void ScriptedPrimitives::handleEvents() {
  // One item a call, so that the program can see the button down between the press and the release
  // of a click().
  if (!script_.empty() && !std::holds_alternative<Key>(script_.front())) applyInput();
}

int ScriptedPrimitives::ALERT_BOX(int icon, std::string_view text, int defaultButton, std::string_view buttons) {
  // After a script error, the stop box of the action it broke off must not
  // take an answer meant for later: the error goes on to the test.
  if (brokenScript_) throw ScriptError(*brokenScript_);
  // Recorded before the reply is checked, so the box is listed even if the script has no answer to
  // it.
  alerts_.push_back({icon, std::string(text), defaultButton, std::string(buttons)});
  releaseBeforeDialog();
  const auto* reply = script_.empty() ? nullptr : std::get_if<Answer>(&script_.front());
  if (reply == nullptr) unexpected("an answer to \"" + std::string(text) + "\"");
  const int button = reply->button;
  // Buttons count from 1.
  if (button < 1 || button > buttonCount(buttons))
    broken("no button " + std::to_string(button) + " in \"" + std::string(buttons) + "\"");
  script_.pop_front();
  return button;
}

std::string ScriptedPrimitives::SELECT_FILE(std::string_view mask, std::string_view defaultName, FileUse use) {
  fileRequests_.push_back({std::string(mask), std::string(defaultName), use});
  releaseBeforeDialog();
  const auto* reply = script_.empty() ? nullptr : std::get_if<File>(&script_.front());
  if (reply == nullptr) unexpected("a file dialog answer");
  // Copied first, because reply points into the item that pop_front() destroys.
  std::string path = reply->path;
  script_.pop_front();
  return path;
}

void ScriptedPrimitives::PRINTER_LINE(std::string_view text) {
  if (printerError_ != 0) {
    const int error = printerError_;
    // Cleared before the throw, so the failure happens once and a repeated line prints.
    printerError_ = 0;
    throw PlatformError(PlatformError::Operation::Printing, "/dev/lp0", error);
  }
  // A session begins with the first line after endPrinting().
  if (!printerOpen_) ++printerSessions_;
  printerOpen_ = true;
  printed_.emplace_back(text);
}

void ScriptedPrimitives::SHOW_PICTURE(const std::string& path, int /*x*/, int /*y*/) { picturesShown_.push_back(path); }

int ScriptedPrimitives::KEY_PRESSED() {
  if (script_.empty()) return 0;
  // Even a mere look at the keyboard ends the program when a close is next. A press at the front
  // holds back the keys behind it.
  if (std::holds_alternative<Close>(script_.front())) applyInput();
  const auto* key = std::get_if<Key>(&script_.front());
  if (key == nullptr) return 0;
  const int code = key->code;
  script_.pop_front();
  return code;
}

void ScriptedPrimitives::waitInput() {
  if (!frontIsInput()) unexpected("a key or a mouse button");
  if (!std::holds_alternative<Key>(script_.front())) applyInput();
}

void ScriptedPrimitives::SOUND(int frequencyHz, int durationTicks) {
  // After 5 tones, failToneAfter(2) stores 7: two more succeed and the third throws. An empty
  // optional equals no size.
  if (tones_.size() == failingTone_) {
    failingTone_.reset();
    throw std::bad_alloc();
  }
  tones_.push_back({frequencyHz, durationTicks});
  // A tone takes one tick more than its duration: one of 2 ticks uses up a wait of 3.
  passTicks(durationTicks + 1);
}

// Releases that come next take effect within the pause, while a press is left for the event
// handling. With a wait of 3 before a release, PAUSE(2) keeps the button down and PAUSE(1) then
// lets go.
void ScriptedPrimitives::PAUSE(int ticks) {
  pausedTicks_ += ticks;
  passTicks(ticks);
  while (!script_.empty() && std::holds_alternative<Release>(script_.front())) applyInput();
}

void ScriptedPrimitives::textDrawn(int x, int y, std::string_view text) {
  // The colours are stored with the text, as the canvas may have others by the time a test looks.
  if (recordTexts_) texts_.push_back({x, y, std::string(text), canvas().foreground(), canvas().background()});
}

std::optional<ScriptedPrimitives::Text> ScriptedPrimitives::textAt(int x, int y) const {
  // Searched from the newest back, so a redrawn text hides the older one at the same place.
  for (auto it = texts_.rbegin(); it != texts_.rend(); ++it)
    if (it->x == x && it->y == y) return *it;
  return std::nullopt;
}

// Reads pixels rather than the records, so it works with recordTexts(false) and sees what was
// painted over.
std::string ScriptedPrimitives::screenText(int x, int y, int length) const {
  const Font& font = Font::standard();
  const Canvas& screen = canvas();
  std::string text;
  for (int cell = 0; cell < length; ++cell, x += kCellWidth) text += characterShown(screen, font, x, y);
  return text;
}

void ScriptedPrimitives::showHistory(const HistoryView& view) {
  history_ = view;
  historyOpen_ = true;
  ++historyShows_;
}

// Does not open the window, and only views given here, not those of showHistory(), are kept in the
// list.
void ScriptedPrimitives::updateHistory(const HistoryView& view) {
  history_ = view;
  ++historyUpdates_;
  if (keepHistoryViews_) historyViews_.push_back(view);
}

}  // namespace lotto
