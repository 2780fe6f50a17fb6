#include "platform/qt/canvas_accessibility.h"

#include <QAccessibleWidget>
#include <QPointer>
#include <QWindow>
#include <algorithm>
#include <string>
#include <tuple>

#include "platform/canvas.h"
#include "platform/codepage.h"
#include "platform/qt/canvas_view.h"

namespace lotto {

// One text standing on the canvas; Qt's cache of interfaces owns it.
class TextInterface : public QAccessibleInterface {
 public:
  TextInterface(CanvasView& view, const CanvasText& text) : view_(&view), x_(text.x), y_(text.y) { take(text); }

  bool standsBefore(const CanvasText& text) const { return std::tie(y_, x_) < std::tie(text.y, text.x); }
  bool standsAt(const CanvasText& text) const { return x_ == text.x && y_ == text.y; }
  // Takes the text at the same place over; true if it reads differently now.
  bool take(const CanvasText& text) {
    if (text.text == cells_) return false;
    cells_ = text.text;
    name_ = QString::fromStdString(cp1252ToUtf8(cells_));
    return true;
  }

  bool isValid() const override { return !view_.isNull(); }
  QObject* object() const override { return nullptr; }
  QWindow* window() const override { return view_ ? view_->window()->windowHandle() : nullptr; }
  QAccessibleInterface* parent() const override { return QAccessible::queryAccessibleInterface(view_.data()); }
  QAccessibleInterface* child(int) const override { return nullptr; }
  QAccessibleInterface* childAt(int, int) const override { return nullptr; }
  int childCount() const override { return 0; }
  int indexOfChild(const QAccessibleInterface*) const override { return -1; }
  QString text(QAccessible::Text kind) const override { return kind == QAccessible::Name ? name_ : QString(); }
  void setText(QAccessible::Text, const QString&) override {}
  QAccessible::Role role() const override { return QAccessible::StaticText; }
  QAccessible::State state() const override {
    QAccessible::State state;
    state.readOnly = true;
    state.invisible = !view_ || !view_->isVisible();
    return state;
  }
  // The cells on the screen, through the view's scaling; cut at the canvas edge.
  QRect rect() const override {
    if (!view_) return {};
    const QRect cells = QRect(x_, y_, static_cast<int>(cells_.size()) * kCellWidth, kCellHeight)
                            .intersected(QRect(0, 0, kCanvasWidth, kCanvasHeight));
    const int s = view_->scale();
    return {view_->mapToGlobal(view_->origin() + cells.topLeft() * s), cells.size() * s};
  }

 private:
  QPointer<CanvasView> view_;
  int x_;
  int y_;
  std::string cells_;  // code page 1252, as on the canvas
  QString name_;
};

namespace {

class CanvasInterface : public QAccessibleWidget {
 public:
  explicit CanvasInterface(CanvasView* view) : QAccessibleWidget(view, QAccessible::Canvas) {}

  int childCount() const override { return texts().count(); }
  QAccessibleInterface* child(int index) const override { return texts().child(index); }
  int indexOfChild(const QAccessibleInterface* child) const override { return texts().indexOf(child); }

 private:
  AccessibleTexts& texts() const { return static_cast<CanvasView*>(widget())->accessibleTexts(); }
};

QAccessibleInterface* canvasInterface(const QString& /*className*/, QObject* object) {
  if (auto* view = qobject_cast<CanvasView*>(object)) return new CanvasInterface(view);
  return nullptr;
}

void announce(QAccessibleInterface* child, QAccessible::Event change) {
  QAccessibleEvent event(child, change);
  QAccessible::updateAccessibility(&event);
}

}  // namespace

AccessibleTexts::AccessibleTexts(CanvasView& view) : view_(view) {
  QAccessible::installFactory(canvasInterface);  // once; a second time changes nothing
}

AccessibleTexts::~AccessibleTexts() {
  for (TextInterface* child : children_) QAccessible::deleteAccessibleInterface(QAccessible::uniqueId(child));
}

void AccessibleTexts::follow(const Canvas& canvas) {
  canvas_ = &canvas;
  if (QAccessible::isActive()) refresh();
}

int AccessibleTexts::count() {
  refresh();
  return static_cast<int>(children_.size());
}

QAccessibleInterface* AccessibleTexts::child(int index) {
  refresh();
  if (index < 0 || index >= static_cast<int>(children_.size())) return nullptr;
  return children_[static_cast<std::size_t>(index)];
}

int AccessibleTexts::indexOf(const QAccessibleInterface* child) {
  refresh();
  const auto found = std::find(children_.begin(), children_.end(), child);
  return found == children_.end() ? -1 : static_cast<int>(found - children_.begin());
}

void AccessibleTexts::refresh() {
  if (canvas_ == nullptr || canvas_->texts().generation() == generation_) return;
  generation_ = canvas_->texts().generation();
  // Both lists are in reading order: one walk matches them by place.
  std::vector<TextInterface*> children, gone, renamed, created;
  auto old = children_.begin();
  for (const CanvasText& text : canvas_->texts().texts()) {
    while (old != children_.end() && (*old)->standsBefore(text)) gone.push_back(*old++);
    if (old != children_.end() && (*old)->standsAt(text)) {
      if ((*old)->take(text)) renamed.push_back(*old);
      children.push_back(*old++);
    } else {
      auto* made = new TextInterface(view_, text);
      QAccessible::registerAccessibleInterface(made);
      children.push_back(made);
      created.push_back(made);
    }
  }
  gone.insert(gone.end(), old, children_.end());
  // The gone ones are announced while they are still children.
  for (TextInterface* child : gone) announce(child, QAccessible::ObjectDestroyed);
  children_ = std::move(children);
  for (TextInterface* child : gone) QAccessible::deleteAccessibleInterface(QAccessible::uniqueId(child));
  for (TextInterface* child : created) announce(child, QAccessible::ObjectCreated);
  for (TextInterface* child : renamed) announce(child, QAccessible::NameChanged);
}

}  // namespace lotto
