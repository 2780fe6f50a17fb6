/*
 * Answers for one text from its own copy of the characters and place, and asks the view for
 * scaling, visibility and focus. The view is held weakly, so the answers check that it still
 * exists.
 */
#include "platform/qt/canvas_text_interface.h"

#include <QAccessible>
#include <QWindow>
#include <tuple>

#include "platform/canvas.h"
#include "platform/codepage.h"
#include "platform/qt/canvas_view.h"

namespace lotto {

TextInterface::TextInterface(CanvasView& view, const CanvasText& text) : view_(&view), x_(text.x), y_(text.y) {
  take(text);
}

bool TextInterface::standsBefore(const CanvasText& text) const { return std::tie(y_, x_) < std::tie(text.y, text.x); }

// Sets the renamed mark but does not clear it: a text that changes and changes back before a
// telling still counts as renamed.
bool TextInterface::take(const CanvasText& text) {
  if (text.text == cells_) return false;
  cells_ = text.text;
  name_ = QString::fromStdString(cp1252ToUtf8(cells_));
  renamed_ = true;
  return true;
}

QWindow* TextInterface::window() const { return view_ ? view_->window()->windowHandle() : nullptr; }

QAccessibleInterface* TextInterface::parent() const { return QAccessible::queryAccessibleInterface(view_.data()); }

QAccessible::State TextInterface::state() const {
  QAccessible::State state;
  state.readOnly = true;
  state.invisible = !view_ || !view_->isVisible();
  state.focused = view_ && view_->accessibleTexts().focused() == this;
  // Only the text that has the focus calls itself focusable.
  state.focusable = state.focused;
  return state;
}

QRect TextInterface::rect() const {
  if (!view_) return {};
  // One byte is one cell in code page 1252, so five characters are 5 * kCellWidth wide.
  const QRect cells = QRect(x_, y_, static_cast<int>(cells_.size()) * kCellWidth, kCellHeight)
                          .intersected(QRect(0, 0, kCanvasWidth, kCanvasHeight));
  const QRect shown = view_->shown(cells);
  return {view_->mapToGlobal(shown.topLeft()), shown.size()};
}

}  // namespace lotto
