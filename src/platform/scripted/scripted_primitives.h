// The scripted backend: answers message boxes, file dialogs, menu choices,
// keys and clicks from a queue, records what the program asked, printed,
// played and drew, and never waits. Tests and the benchmark run on it.
#pragma once

#include <deque>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <utility>
#include <variant>
#include <vector>

#include "platform/primitives.h"

namespace lotto {

// The program waited for something the script does not hold next.
class ScriptError : public std::logic_error {
  using std::logic_error::logic_error;
};

class ScriptedPrimitives : public Primitives {
 public:
  explicit ScriptedPrimitives(std::uint64_t seed = 1);

  // --- The script, consumed in order -------------------------------------
  void choose(int menuIndex);         // a menu choice
  void answer(int button);            // the next message box
  void chooseFile(std::string path);  // the next file dialog; "" cancels
  void type(std::string_view line);   // the keys of a line, then Return
  void key(int code);
  void press(int buttons, int x, int y);
  void release();
  void click(int x, int y, int buttons = 1) { press(buttons, x, y), release(); }
  void closeByUser();  // the window is closed by the user
  // The user waits while the program sounds or pauses for so many ticks
  // before the next item, as one who clicks during a signal.
  void waitTicks(int ticks);
  bool scriptDone() const { return script_.empty(); }

  // Makes the next printer line fail with this error number.
  void failPrinter(int errorNumber) { printerError_ = errorNumber; }
  // Makes the tone after so many more fail for lack of memory.
  void failToneAfter(int tones) { failingTone_ = tones_.size() + static_cast<std::size_t>(tones); }
  // Stops recording texts (the benchmark draws without looking).
  void recordTexts(bool on) { recordTexts_ = on; }
  // The folder the program takes for its data; at first one that does not exist.
  void setDataFolder(std::string folder) { dataFolder_ = std::move(folder); }
  // The user closes the window "Lotto - Verlauf".
  void closeHistory() { historyOpen_ = false; }
  // Keeps every view the window "Lotto - Verlauf" is given from now on.
  void keepHistoryViews() { keepHistoryViews_ = true; }

  // --- What the program did -------------------------------------------------
  struct Alert {
    int icon;
    std::string text;
    int defaultButton;
    std::string buttons;
    bool operator==(const Alert&) const = default;
  };
  struct FileRequest {
    std::string mask;
    std::string defaultName;
    FileUse use;
  };
  struct Text {
    int x;
    int y;
    std::string text;
    int foreground;
    int background;
  };
  struct Tone {
    int frequencyHz;
    int durationTicks;
  };

  const std::vector<Alert>& alerts() const { return alerts_; }
  const std::vector<FileRequest>& fileRequests() const { return fileRequests_; }
  const std::vector<Text>& texts() const { return texts_; }
  const std::vector<std::string>& printed() const { return printed_; }
  const std::vector<Tone>& tones() const { return tones_; }
  const std::vector<std::string>& picturesShown() const { return picturesShown_; }
  const MenuTexts& menu() const { return menu_; }
  const MenuMnemonics& mnemonics() const { return mnemonics_; }
  // What the program last said the keys do.
  const std::string& keysDescribed() const { return keysDescribed_; }
  const std::string& title() const { return title_; }
  int pausedTicks() const { return pausedTicks_; }
  int beeps() const { return beeps_; }
  int mouseShape() const { return mouseShape_; }
  int printerSessions() const { return printerSessions_; }
  bool windowClosed() const { return windowClosed_; }
  // The window "Lotto - Verlauf": whether it is open, how often it was
  // opened or raised and given a view anew, and the last view it was given.
  bool historyOpen() const { return historyOpen_; }
  int historyShows() const { return historyShows_; }
  int historyUpdates() const { return historyUpdates_; }
  const HistoryView& lastHistory() const { return history_; }
  // Those views, once keepHistoryViews() asked for them.
  const std::vector<HistoryView>& historyViews() const { return historyViews_; }
  void clearRecords();
  // The message boxes shown since the last look; they are forgotten.
  std::vector<Alert> takeAlerts() { return std::exchange(alerts_, {}); }

  // The last text drawn with its top-left corner at (x, y).
  std::optional<Text> textAt(int x, int y) const;
  // Reads `length` character cells of the canvas at (x, y) back into text.
  std::string screenText(int x, int y, int length) const;

  // --- Primitives -----------------------------------------------------------
  void openWindow(std::string_view title) override { title_ = title; }
  void MENU_BAR(const MenuTexts& texts, const MenuMnemonics& mnemonics) override {
    menu_ = texts;
    mnemonics_ = mnemonics;
  }
  int waitMenuChoice() override;
  bool eventsDue() override;
  void handleEvents() override;
  void closeWindow() override { windowClosed_ = true; }
  int ALERT_BOX(int icon, std::string_view text, int defaultButton, std::string_view buttons) override;
  std::string SELECT_FILE(std::string_view mask, std::string_view defaultName, FileUse use) override;
  void PRINTER_LINE(std::string_view text) override;
  void endPrinting() override { printerOpen_ = false; }
  std::string dataFolder() override { return dataFolder_; }
  void SHOW_PICTURE(const std::string& path, int x, int y) override;
  void SET_MOUSE_SHAPE(int shape) override { mouseShape_ = shape; }
  void SET_MOUSE_POSITION(int x, int y) override { position_ = {x, y}; }
  int MOUSE_BUTTONS() override { return buttons_; }
  Point MOUSE_POSITION() override { return position_; }
  int KEY_PRESSED() override;
  void waitInput() override;
  void PAUSE(int ticks) override;
  void SOUND(int frequencyHz, int durationTicks) override;
  void beep() override { ++beeps_; }
  void showHistory(const HistoryView& view) override;
  // Due at every look while open: the script has no clock.
  bool historyDue() override { return historyOpen_; }
  void updateHistory(const HistoryView& view) override;
  void describeKeys(std::string_view text) override { keysDescribed_ = text; }

 protected:
  void textDrawn(int x, int y, std::string_view text) override;

 private:
  struct Menu {
    int index;
  };
  struct Answer {
    int button;
  };
  struct File {
    std::string path;
  };
  struct Key {
    int code;
  };
  struct Press {
    int buttons;
    int x;
    int y;
  };
  struct Release {};
  struct Close {};
  struct Wait {
    int ticks;
  };
  using Item = std::variant<Menu, Answer, File, Key, Press, Release, Close, Wait>;

  bool frontIsInput() const;
  void applyInput();           // applies a Press or Release at the front
  void releaseBeforeDialog();  // the user lets go of the mouse to answer
  void passTicks(int ticks);   // of a wait at the front
  [[noreturn]] void unexpected(std::string_view wanted);
  // Throws ScriptError; every later message box throws it again.
  [[noreturn]] void broken(const std::string& message);

  std::deque<Item> script_;
  std::string title_;
  MenuTexts menu_{};
  MenuMnemonics mnemonics_{};
  std::string keysDescribed_;
  std::vector<Alert> alerts_;
  std::vector<FileRequest> fileRequests_;
  std::vector<Text> texts_;
  std::vector<std::string> printed_;
  std::vector<Tone> tones_;
  std::vector<std::string> picturesShown_;
  std::string dataFolder_ = "/nonexistent/lotto";
  HistoryView history_;
  bool keepHistoryViews_ = false;
  std::vector<HistoryView> historyViews_;
  bool historyOpen_ = false;
  int historyShows_ = 0;
  int historyUpdates_ = 0;
  Point position_{};
  int buttons_ = 0;
  int pausedTicks_ = 0;
  int beeps_ = 0;
  int mouseShape_ = 0;
  int printerSessions_ = 0;
  int printerError_ = 0;
  std::optional<std::size_t> failingTone_;
  bool printerOpen_ = false;
  bool recordTexts_ = true;
  bool windowClosed_ = false;
  std::optional<std::string> brokenScript_;
};

}  // namespace lotto
