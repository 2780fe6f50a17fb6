// The canvas as assistive technology sees it: an accessible widget whose
// children are the texts standing on it, top to bottom and left to right,
// each with its place on the screen. Questions are answered from the canvas
// as it is; its changes are told at most a few times a second, since a run
// changes texts thousands of times a second and a screen reader that hears
// each change falls behind by minutes. What is left untold goes out by a
// timer, or at once when the program waits for the user.
#pragma once

#include <QAccessible>
#include <QTimer>
#include <chrono>
#include <cstdint>
#include <optional>
#include <utility>
#include <vector>

namespace lotto {

class Canvas;
class CanvasView;
class TextInterface;

class AccessibleTexts {
 public:
  // Also lets every canvas view answer with its texts.
  explicit AccessibleTexts(CanvasView& view);
  ~AccessibleTexts();
  AccessibleTexts(const AccessibleTexts&) = delete;
  AccessibleTexts& operator=(const AccessibleTexts&) = delete;

  // The canvas is shown: its changes are told when the last telling is
  // long enough ago, or else by the timer.
  void follow(const Canvas& canvas);
  // The canvas is shown before the program waits for the user: its changes
  // are told now.
  void tellNow(const Canvas& canvas);
  // The text that stands at (x, y) when the changes are next told gets the
  // focus: what the user is to read or type now.
  void drawAttentionTo(int x, int y);
  // The view got the focus back: so does the text that had it.
  void focusAgain();

  int count();
  QAccessibleInterface* child(int index);
  int indexOf(const QAccessibleInterface* child);
  // The text with the focus, or none.
  const TextInterface* focused() const { return focused_; }

 private:
  // Brings the children up to the canvas: the same text object while a
  // text stands at the same place, marked renamed when its text changed.
  void refresh();
  // Starts the timer for the next telling, unless it runs.
  void schedule();
  // Tells what changed since the last telling, and where the focus went.
  void tell();

  CanvasView& view_;
  const Canvas* canvas_ = nullptr;
  std::uint64_t generation_ = 0;  // of the canvas texts the children show
  std::vector<TextInterface*> children_;
  // Taken away since the last telling; kept until then, so that they can be told.
  std::vector<TextInterface*> gone_;
  TextInterface* focused_ = nullptr;
  std::optional<std::pair<int, int>> attention_;
  std::chrono::steady_clock::time_point nextTelling_{};
  QTimer timer_;
};

}  // namespace lotto
