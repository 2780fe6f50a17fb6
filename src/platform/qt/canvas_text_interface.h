// One text standing on the canvas, as assistive technology sees it: a
// static text with its name and its place on the screen. It remembers what
// of it has been told, so that changes can be told later, many at once.
#pragma once

#include <QAccessibleInterface>
#include <QPointer>
#include <string>

#include "platform/text_layer.h"

namespace lotto {

class CanvasView;

class TextInterface : public QAccessibleInterface {
 public:
  TextInterface(CanvasView& view, const CanvasText& text);

  bool standsBefore(const CanvasText& text) const;
  bool standsAt(int x, int y) const { return x_ == x && y_ == y; }
  // Takes the text at the same place over; true if it reads differently now.
  bool take(const CanvasText& text);

  // Told as created, and renamed since it was last told.
  bool told() const { return told_; }
  bool renamed() const { return renamed_; }
  void markTold() {
    told_ = true;
    renamed_ = false;
  }

  bool isValid() const override { return !view_.isNull(); }
  QObject* object() const override { return nullptr; }
  QWindow* window() const override;
  QAccessibleInterface* parent() const override;
  QAccessibleInterface* child(int) const override { return nullptr; }
  QAccessibleInterface* childAt(int, int) const override { return nullptr; }
  int childCount() const override { return 0; }
  int indexOfChild(const QAccessibleInterface*) const override { return -1; }
  QString text(QAccessible::Text kind) const override { return kind == QAccessible::Name ? name_ : QString(); }
  void setText(QAccessible::Text, const QString&) override {}
  QAccessible::Role role() const override { return QAccessible::StaticText; }
  QAccessible::State state() const override;
  // The cells on the screen, through the view's scaling; cut at the canvas edge.
  QRect rect() const override;

 private:
  QPointer<CanvasView> view_;
  int x_;
  int y_;
  std::string cells_;  // code page 1252, as on the canvas
  QString name_;
  bool told_ = false;
  bool renamed_ = false;
};

}  // namespace lotto
