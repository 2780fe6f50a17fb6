// The backend of the command line: no window, and nobody at the mouse or
// the keys. A message box is a line on stderr; the window's events are due a
// few times a second, when the program's hook may show how far it is; after
// a stop signal they end the program as a closed window does, with
// ProgramEnd.
#pragma once

#include <functional>
#include <string>
#include <string_view>

#include "platform/headless/stopwatch.h"
#include "platform/primitives.h"

namespace lotto {

// A message box's text as one line: its lines, blanks trimmed, joined by
// one blank, in UTF-8.
std::string boxTextLine(std::string_view text);

class HeadlessPrimitives : public Primitives {
 public:
  // Messages are told on stderr after "`program`: ".
  HeadlessPrimitives(std::uint64_t seed, std::string program);

  // Called whenever the events are handled.
  void onEvents(std::function<void()> hook) { hook_ = std::move(hook); }

  void openWindow(std::string_view /*title*/) override {}
  void MENU_BAR(const MenuTexts& /*texts*/, const MenuMnemonics& /*mnemonics*/) override {}
  // Nobody chooses: the program ends.
  int waitMenuChoice() override { throw ProgramEnd{}; }
  bool eventsDue() override;
  void handleEvents() override;
  void closeWindow() override {}
  // Tells the message and takes the default button, else the first.
  int ALERT_BOX(int icon, std::string_view text, int defaultButton, std::string_view buttons) override;
  // As cancelled.
  std::string SELECT_FILE(std::string_view /*mask*/, std::string_view /*defaultName*/, FileUse /*use*/) override {
    return {};
  }
  // There is no printer: a PlatformError.
  void PRINTER_LINE(std::string_view text) override;
  void endPrinting() override {}
  void SHOW_PICTURE(const std::string& /*path*/, int /*x*/, int /*y*/) override {}
  void showHistory(const HistoryView& /*view*/) override {}
  bool historyDue() override { return false; }
  void updateHistory(const HistoryView& /*view*/) override {}
  void SET_MOUSE_SHAPE(int /*shape*/) override {}
  void SET_MOUSE_POSITION(int /*x*/, int /*y*/) override {}
  int MOUSE_BUTTONS() override { return 0; }
  Point MOUSE_POSITION() override { return {}; }
  int KEY_PRESSED() override { return 0; }
  // No input ever comes: the program ends.
  void waitInput() override { throw ProgramEnd{}; }
  // Nobody watches or listens: pauses and tones take no time.
  void PAUSE(int /*ticks*/) override {}
  void SOUND(int /*frequencyHz*/, int /*durationTicks*/) override {}
  void beep() override {}

 private:
  std::string program_;
  std::function<void()> hook_;
  Stopwatch clock_;
  double nextEventsAt_ = 0;
};

}  // namespace lotto
