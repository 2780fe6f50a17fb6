// The main window: menu bar, the canvas view as its client area, and the
// waits of the program, each a nested event loop that sleeps until what it
// waits for arrives. Closing the window ends every wait with ProgramEnd; a
// signal that asks the program to end ends the waits for the user.
#pragma once

#include <QMainWindow>
#include <chrono>
#include <functional>
#include <optional>

#include "platform/primitives.h"

class QEventLoop;

namespace lotto {

class CanvasView;

class GameWindow : public QMainWindow {
  Q_OBJECT

 public:
  GameWindow();

  CanvasView& view() { return *view_; }
  void setMenu(const MenuTexts& texts, const MenuMnemonics& mnemonics);

  // Sleeps in the event loop until `done` holds; throws ProgramEnd once the
  // window has been closed.
  void waitUntil(const std::function<bool()>& done);
  // The same for what the user or a device is to give; throws ProgramEnd
  // once the program has been asked to end too.
  void waitForUser(const std::function<bool()>& done);
  void sleepFor(std::chrono::milliseconds duration);
  // Sleeps until the file descriptor takes bytes (true) or `limit` has passed.
  bool waitWritable(int fd, std::chrono::milliseconds limit);
  // The choice made since the last call, or the next one; what was typed
  // and clicked before it is dropped.
  int waitMenuChoice();
  // Throws ProgramEnd if the window has been closed.
  void checkOpen() const;
  // A signal asked the program to end: the dialog open now is closed
  // unanswered, and the waits for the user end.
  void terminate();
  bool terminated() const { return terminated_; }
  // Throws ProgramEnd if the program has been asked to end.
  void checkTerminated() const;

 protected:
  void closeEvent(QCloseEvent* event) override;
  void resizeEvent(QResizeEvent* event) override;

 private:
  void menuChosen(int index);
  void wake();
  void fitMinimumToScreen();

  CanvasView* view_;
  QEventLoop* waiting_ = nullptr;
  std::optional<int> menuChoice_;
  bool closed_ = false;
  bool terminated_ = false;
};

}  // namespace lotto
