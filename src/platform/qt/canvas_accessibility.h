// The canvas as assistive technology sees it: an accessible widget whose
// children are the texts standing on it, top to bottom and left to right,
// each with its place on the screen. They follow the canvas when it is
// shown, and only while assistive technology listens or asks.
#pragma once

#include <QAccessible>
#include <cstdint>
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

  // The canvas is shown: its changed texts are taken over and announced.
  void follow(const Canvas& canvas);

  int count();
  QAccessibleInterface* child(int index);
  int indexOf(const QAccessibleInterface* child);

 private:
  // Brings the children up to the canvas: the same text object while a
  // text stands at the same place, its name changed when its text did.
  void refresh();

  CanvasView& view_;
  const Canvas* canvas_ = nullptr;
  std::uint64_t generation_ = 0;  // of the canvas texts the children show
  std::vector<TextInterface*> children_;
};

}  // namespace lotto
