// The real backend: Primitives on a Qt window, ALSA tones, and the printer
// port or, where there is none, the print dialog.
#pragma once

#include <QApplication>
#include <chrono>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "platform/primitives.h"
#include "platform/printer_port.h"
#include "platform/qt/backend.h"
#include "platform/qt/queued_calls.h"
#include "platform/qt/tone_player.h"

namespace lotto {

class CanvasView;
class GameWindow;
class HistoryWindow;

class QtPrimitives : public Primitives {
 public:
  QtPrimitives(int& argc, char** argv, std::uint64_t seed, const QtBackendOptions& options = {});
  ~QtPrimitives() override;

  GameWindow& window() { return *window_; }

  void openWindow(std::string_view title) override;
  void MENU_BAR(const MenuTexts& texts, const MenuMnemonics& mnemonics) override;
  void describeKeys(std::string_view text) override;
  int waitMenuChoice() override;
  bool eventsDue() override { return std::chrono::steady_clock::now() >= nextEvents_; }
  void handleEvents() override;
  void closeWindow() override;
  bool terminationRequested() override;
  int ALERT_BOX(int icon, std::string_view text, int defaultButton, std::string_view buttons) override;
  std::string SELECT_FILE(std::string_view mask, std::string_view defaultName, FileUse use) override;
  void PRINTER_LINE(std::string_view text) override;
  void endPrinting() override;
  void SHOW_PICTURE(const std::string& path, int x, int y) override;
  void SET_MOUSE_SHAPE(int shape) override;
  void SET_MOUSE_POSITION(int x, int y) override;
  int MOUSE_BUTTONS() override;
  Point MOUSE_POSITION() override;
  int KEY_PRESSED() override;
  void waitInput() override;
  void PAUSE(int ticks) override;
  void SOUND(int frequencyHz, int durationTicks) override;
  void beep() override { QApplication::beep(); }
  void showHistory(const HistoryView& view) override;
  bool historyDue() override;
  void updateHistory(const HistoryView& view) override;
  void drawAttentionTo(int x, int y) override;

 private:
  // Shows the canvas now, before the program waits for the user; assistive
  // technology hears of every change at once.
  void showCanvas();
  // Shows the canvas during a run or a sleep; assistive technology hears of
  // its changes within a moment.
  void showFrame();
  // Handles the pending events, and then, while a screen reader keeps
  // asking, answers each of its questions at once.
  void answerQuestions();
  CanvasView& view();
  // The user let go of the mouse to answer a dialog, and the window takes
  // the keys back.
  void dialogClosed();

  std::unique_ptr<QApplication> application_;
  QueuedCalls calls_;
  std::unique_ptr<GameWindow> window_;
  TonePlayer tones_;
  PrinterPort printer_;
  // Without a printer port the lines are held here until printing ends, and
  // then go through the print dialog.
  std::optional<std::vector<std::string>> heldLines_;
  std::chrono::steady_clock::time_point nextEvents_{};
  std::chrono::steady_clock::time_point nextFrame_{};
  // The window "Lotto - Verlauf", made when first shown; it belongs to the
  // main window.
  HistoryWindow* history_ = nullptr;
  std::chrono::steady_clock::time_point nextHistory_{};
  bool historyPainting_ = false;  // updated, not painted yet
};

}  // namespace lotto
