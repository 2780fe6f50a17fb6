/*
 * Turns the texts on the canvas into accessible child objects of the view and tells assistive
 * technology of their changes in batches. A question from outside goes through refresh(), which
 * matches the children to the canvas, while tell() sends out the differences piled up since the
 * last telling. The calls from the view and the timer run refresh() before tell(). The canvas is
 * kept by address and read again later, so it must outlive its use here.
 */
#include "platform/qt/canvas_accessibility.h"

#include <QAccessibleWidget>
#include <algorithm>

#include "platform/canvas.h"
#include "platform/qt/canvas_text_interface.h"
#include "platform/qt/canvas_view.h"

namespace lotto {
namespace {

using namespace std::chrono_literals;

// Four tellings a second: a screen reader keeps up with them, however many
// changes each holds.
constexpr auto kTellingInterval = 250ms;

class CanvasInterface : public QAccessibleWidget {
 public:
  explicit CanvasInterface(CanvasView* view) : QAccessibleWidget(view, QAccessible::Canvas) {}

  int childCount() const override { return texts().count(); }
  QAccessibleInterface* child(int index) const override { return texts().child(index); }
  int indexOfChild(const QAccessibleInterface* child) const override { return texts().indexOf(child); }

 private:
  // The cast holds because canvasInterface() makes this class for a CanvasView and nothing else.
  AccessibleTexts& texts() const { return static_cast<CanvasView*>(widget())->accessibleTexts(); }
};

QAccessibleInterface* canvasInterface(const QString& /*className*/, QObject* object) {
  if (auto* view = qobject_cast<CanvasView*>(object)) return new CanvasInterface(view);
  // Null leaves the object to Qt's other factories.
  return nullptr;
}

void announce(QAccessibleInterface* child, QAccessible::Event change) {
  QAccessibleEvent event(child, change);
  QAccessible::updateAccessibility(&event);
}

}  // namespace

AccessibleTexts::AccessibleTexts(CanvasView& view) : view_(view) {
  QAccessible::installFactory(canvasInterface);  // once; a second time changes nothing
  timer_.setSingleShot(true);
  timer_.callOnTimeout([this] {
    refresh();
    tell();
  });
}

// The children are registered with Qt, so they are deleted through their ids, not directly. A text
// waiting in gone_ is no longer in children_, hence both lists.
AccessibleTexts::~AccessibleTexts() {
  for (TextInterface* child : children_) QAccessible::deleteAccessibleInterface(QAccessible::uniqueId(child));
  for (TextInterface* child : gone_) QAccessible::deleteAccessibleInterface(QAccessible::uniqueId(child));
}

void AccessibleTexts::follow(const Canvas& canvas) {
  canvas_ = &canvas;
  // The canvas is remembered even while nobody listens, so that a later question can be answered.
  if (!QAccessible::isActive()) return;
  if (std::chrono::steady_clock::now() >= nextTelling_) {
    refresh();
    tell();
  } else if (canvas.texts().generation() != generation_ || attention_) {
    schedule();
  }
}

void AccessibleTexts::tellNow(const Canvas& canvas) {
  canvas_ = &canvas;
  if (!QAccessible::isActive()) return;
  refresh();
  tell();
}

void AccessibleTexts::drawAttentionTo(int x, int y) { attention_ = {x, y}; }

void AccessibleTexts::focusAgain() {
  if (focused_ != nullptr && QAccessible::isActive()) announce(focused_, QAccessible::Focus);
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

void AccessibleTexts::schedule() {
  if (timer_.isActive()) return;
  // Rounded up so that the timer does not fire early: 100.3 ms left become 101 ms. A time already
  // past gives 0 ms.
  const auto wait = std::chrono::ceil<std::chrono::milliseconds>(nextTelling_ - std::chrono::steady_clock::now());
  timer_.start(std::max(wait, 0ms));
}

void AccessibleTexts::refresh() {
  if (canvas_ == nullptr || canvas_->texts().generation() == generation_) return;
  generation_ = canvas_->texts().generation();
  // A leaving text loses the focus at once, so focused_ does not point to an object that tell() is
  // about to delete.
  auto leave = [&](TextInterface* child) {
    gone_.push_back(child);
    if (focused_ == child) focused_ = nullptr;
  };
  // Both lists are in reading order: one walk matches them by place.
  std::vector<TextInterface*> children;
  auto old = children_.begin();
  // With old texts at rows 0, 16 and 32 and new ones at 0 and 32, the first is kept, the one at 16
  // leaves when 32 comes up, and the last is kept.
  for (const CanvasText& text : canvas_->texts().texts()) {
    while (old != children_.end() && (*old)->standsBefore(text)) leave(*old++);
    if (old != children_.end() && (*old)->standsAt(text.x, text.y)) {
      (*old)->take(text);
      children.push_back(*old++);
    } else {
      auto* made = new TextInterface(view_, text);
      QAccessible::registerAccessibleInterface(made);
      children.push_back(made);
    }
  }
  std::for_each(old, children_.end(), leave);
  children_ = std::move(children);
  schedule();  // what a question found changed is told in time too
}

void AccessibleTexts::tell() {
  timer_.stop();
  bool told = false;
  for (TextInterface* child : gone_) {
    // A text that came and went between two tellings was never announced, so it is deleted in
    // silence.
    if (child->told()) {
      announce(child, QAccessible::ObjectDestroyed);
      told = true;
    }
    QAccessible::deleteAccessibleInterface(QAccessible::uniqueId(child));
  }
  gone_.clear();
  for (TextInterface* child : children_) {
    // Asked before renamed(), since a new text counts as renamed too and must be told as created.
    if (!child->told()) {
      announce(child, QAccessible::ObjectCreated);
    } else if (child->renamed()) {
      announce(child, QAccessible::NameChanged);
    } else {
      continue;
    }
    child->markTold();
    told = true;
  }
  if (attention_) {
    // The wish is used up even if no text stands there; the focus then stays as it was.
    const std::pair<int, int> at = *std::exchange(attention_, std::nullopt);
    const auto found = std::find_if(children_.begin(), children_.end(),
                                    [&](const TextInterface* c) { return c->standsAt(at.first, at.second); });
    if (found != children_.end()) {
      focused_ = *found;
      announce(focused_, QAccessible::Focus);
      told = true;
    }
  }
  // A telling without news does not put off the next one.
  if (told) nextTelling_ = std::chrono::steady_clock::now() + kTellingInterval;
}

}  // namespace lotto
