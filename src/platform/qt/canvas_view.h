// The window's client area: shows the palette canvas scaled by the largest
// whole factor that fits, centred and crisp, or, where it is smaller than
// the canvas, by the fraction that fits, smoothed; and collects the mouse
// and the keys in logical canvas coordinates.
#pragma once

#include <QImage>
#include <QWidget>
#include <cstdint>
#include <deque>
#include <functional>
#include <vector>

#include "platform/primitives.h"
#include "platform/qt/canvas_accessibility.h"

namespace lotto {

class CanvasView : public QWidget {
  Q_OBJECT

 public:
  // `onInput` is called for every key press and every button change.
  CanvasView(std::function<void()> onInput, QWidget* parent = nullptr);

  // Takes the canvas over if it changed and repaints what differs; its
  // accessible texts follow.
  void present(const Canvas& canvas);
  // The texts on the canvas, as the view's accessible children.
  AccessibleTexts& accessibleTexts() { return accessibleTexts_; }

  // The least scale shown, however small the view is made.
  static constexpr double kLeastScale = 0.25;

  double scale() const;
  QPoint origin() const;                    // where logical (0, 0) lies in the widget
  QRect shown(const QRect& logical) const;  // where a logical rectangle lies in the widget
  Point toLogical(QPoint widgetPoint) const;
  QPoint toWidget(Point logical) const;  // the centre of that logical pixel

  // The key queue and the mouse, as the program polls them.
  bool hasKey() const { return !keys_.empty(); }
  int takeKey();
  // Buttons held now, plus any pressed since the last look, so that a click
  // quicker than the program's polling is not lost.
  int takeButtons();
  Point position() const { return position_; }
  void setPosition(Point logical) { position_ = logical; }
  // Counts key presses and button changes; a wait ends when it moves.
  std::uint64_t inputSerial() const { return inputSerial_; }
  // The user let go of the mouse to answer a dialog.
  void forgetButtons();
  // Drops the keys waiting and the buttons pressed so far.
  void dropInput();

 protected:
  void paintEvent(QPaintEvent* event) override;
  void mousePressEvent(QMouseEvent* event) override;
  void mouseReleaseEvent(QMouseEvent* event) override;
  void mouseMoveEvent(QMouseEvent* event) override;
  void keyPressEvent(QKeyEvent* event) override;
  void focusInEvent(QFocusEvent* event) override;

 private:
  void buttonsChanged(QMouseEvent* event);
  void inputArrived();

  std::function<void()> onInput_;
  QImage image_;
  std::vector<std::uint8_t> shown_;
  std::uint64_t shownGeneration_ = 0;
  std::deque<int> keys_;
  int held_ = 0;
  int pressedSinceLook_ = 0;
  Point position_{};
  std::uint64_t inputSerial_ = 0;
  AccessibleTexts accessibleTexts_{*this};
};

}  // namespace lotto
