#include "platform/qt/canvas_view.h"

#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>
#include <algorithm>
#include <cmath>
#include <cstddef>
#include <cstring>

#include "platform/codepage.h"

namespace lotto {
namespace {

int buttonBits(Qt::MouseButtons buttons) {
  return (buttons & Qt::LeftButton ? 1 : 0) | (buttons & Qt::RightButton ? 2 : 0);
}

bool isModifierKey(int key) {
  switch (key) {
    case Qt::Key_Shift:
    case Qt::Key_Control:
    case Qt::Key_Alt:
    case Qt::Key_AltGr:
    case Qt::Key_Meta:
    case Qt::Key_Super_L:
    case Qt::Key_Super_R:
    case Qt::Key_CapsLock:
    case Qt::Key_NumLock:
    case Qt::Key_ScrollLock:
      return true;
    default:
      return false;
  }
}

// Keys without a character: low byte 0, the Qt key above it, never 0.
int keyWithoutCharacter(int key) { return (1 << 24) | ((key & 0xFFFF) << 8); }

}  // namespace

CanvasView::CanvasView(std::function<void()> onInput, QWidget* parent)
    : QWidget(parent),
      onInput_(std::move(onInput)),
      image_(kCanvasWidth, kCanvasHeight, QImage::Format_RGB32),
      shown_(static_cast<std::size_t>(kCanvasWidth) * kCanvasHeight, kWhite) {
  // The image and the remembered pixels must start out alike: present() converts only differences,
  // so a pixel wrong in the image but equal in shown_ would stay wrong.
  image_.fill(QColor::fromRgb(kPaletteRgb[kWhite]));
  setFocusPolicy(Qt::StrongFocus);
  setMouseTracking(true);
  setAttribute(Qt::WA_OpaquePaintEvent);
  setMinimumSize(kCanvasWidth, kCanvasHeight);
}

double CanvasView::scale() const {
  const int whole = std::min(width() / kCanvasWidth, height() / kCanvasHeight);
  if (whole >= 1) return whole;
  // Smaller than the canvas, as on a small screen: the fraction that fits.
  return std::max(kLeastScale,
                  std::min(static_cast<double>(width()) / kCanvasWidth, static_cast<double>(height()) / kCanvasHeight));
}

QRect CanvasView::shown(const QRect& logical) const {
  const double s = scale();
  return QRectF(QPointF(origin()) + QPointF(logical.topLeft()) * s, QSizeF(logical.size()) * s).toAlignedRect();
}

QPoint CanvasView::origin() const {
  const double s = scale();
  return {std::max(0, static_cast<int>(width() - kCanvasWidth * s) / 2),
          std::max(0, static_cast<int>(height() - kCanvasHeight * s) / 2)};
}

Point CanvasView::toLogical(QPoint widgetPoint) const {
  const QPoint p = widgetPoint - origin();
  const double s = scale();
  // The logical pixel under the middle of the widget's pixel.
  return {std::clamp(static_cast<int>(std::floor((p.x() + 0.5) / s)), 0, kCanvasWidth - 1),
          std::clamp(static_cast<int>(std::floor((p.y() + 0.5) / s)), 0, kCanvasHeight - 1)};
}

QPoint CanvasView::toWidget(Point logical) const {
  const double s = scale();
  return origin() + QPoint(static_cast<int>((logical.x + 0.5) * s), static_cast<int>((logical.y + 0.5) * s));
}

void CanvasView::present(const Canvas& canvas) {
  accessibleTexts_.follow(canvas);
  if (canvas.generation() == shownGeneration_) return;
  shownGeneration_ = canvas.generation();
  // Only the rectangle that differs is converted and repainted: a counter
  // that changes a hundred times a second costs a few hundred pixels.
  const std::uint8_t* pixels = canvas.data();
  int top = kCanvasHeight, bottom = -1, left = kCanvasWidth, right = -1;
  for (int y = 0; y < kCanvasHeight; ++y) {
    const std::uint8_t* row = pixels + static_cast<std::ptrdiff_t>(y) * kCanvasWidth;
    std::uint8_t* old = shown_.data() + static_cast<std::ptrdiff_t>(y) * kCanvasWidth;
    if (std::memcmp(row, old, kCanvasWidth) == 0) continue;
    top = std::min(top, y);
    bottom = y;
    int first = 0, last = kCanvasWidth - 1;
    while (row[first] == old[first]) ++first;
    while (row[last] == old[last]) --last;
    left = std::min(left, first);
    right = std::max(right, last);
    auto* rgb = reinterpret_cast<QRgb*>(image_.scanLine(y));
    for (int x = first; x <= last; ++x) rgb[x] = 0xFF000000u | kPaletteRgb[row[x]];
    const int changedPixels = last - first + 1;
    std::memcpy(old + first, row + first, static_cast<std::size_t>(changedPixels));
  }
  if (bottom < 0) return;
  const QRect changed(QPoint(left, top), QPoint(right, bottom));
  // Below scale 1 a shown pixel blends its neighbours: one more each side.
  update(shown(scale() < 1 ? changed.adjusted(-1, -1, 1, 1) : changed));
}

void CanvasView::paintEvent(QPaintEvent* event) {
  QPainter painter(this);
  painter.fillRect(event->rect(), Qt::black);
  const double scaled = scale();
  const QPoint o = origin();
  if (scaled < 1) {
    // The whole canvas, smoothed so that thin lines and small texts stay seen.
    painter.setRenderHint(QPainter::SmoothPixmapTransform);
    painter.drawImage(shown(image_.rect()), image_);
    return;
  }
  const int s = static_cast<int>(scaled);
  // The logical pixels under the exposed rectangle, drawn whole and unsmoothed.
  const QRect exposed = event->rect().translated(-o);
  const QRect source =
      QRect(QPoint(exposed.left() / s, exposed.top() / s), QPoint(exposed.right() / s, exposed.bottom() / s))
          .intersected(image_.rect());
  if (source.isEmpty()) return;
  painter.drawImage(QRect(o + source.topLeft() * s, source.size() * s), image_, source);
}

int CanvasView::takeKey() {
  // 0 stands for an empty queue, which is why keyPressEvent() drops characters that convert to 0.
  if (keys_.empty()) return 0;
  const int key = keys_.front();
  keys_.pop_front();
  return key;
}

int CanvasView::takeButtons() {
  const int buttons = held_ | pressedSinceLook_;
  pressedSinceLook_ = 0;
  return buttons;
}

void CanvasView::forgetButtons() {
  held_ = 0;
  pressedSinceLook_ = 0;
}

void CanvasView::dropInput() {
  keys_.clear();
  forgetButtons();
}

void CanvasView::inputArrived() {
  // Counted before the callback, so that a wait woken by it already sees the new serial.
  ++inputSerial_;
  onInput_();
}

void CanvasView::buttonsChanged(QMouseEvent* event) {
  position_ = toLogical(event->position().toPoint());
  const int now = buttonBits(event->buttons());
  // Only newly pressed buttons are added: with held 1 and now 3, bit 2. A left click over before
  // the next look leaves held 0 but this mask 1, so takeButtons() returns 1 once, then 0.
  pressedSinceLook_ |= now & ~held_;
  held_ = now;
  inputArrived();
}

void CanvasView::mousePressEvent(QMouseEvent* event) { buttonsChanged(event); }
void CanvasView::mouseReleaseEvent(QMouseEvent* event) { buttonsChanged(event); }
// A move only updates the position; it neither counts as input nor calls the callback.
void CanvasView::mouseMoveEvent(QMouseEvent* event) { position_ = toLogical(event->position().toPoint()); }

void CanvasView::focusInEvent(QFocusEvent* event) {
  QWidget::focusInEvent(event);
  // Qt tells assistive technology of the view's focus after this event; the
  // text that had the focus takes it back after that.
  QMetaObject::invokeMethod(
      this, [this] { accessibleTexts_.focusAgain(); }, Qt::QueuedConnection);
}

void CanvasView::keyPressEvent(QKeyEvent* event) {
  const int key = event->key();
  if (isModifierKey(key)) return;
  if (key == Qt::Key_Return || key == Qt::Key_Enter) {
    keys_.push_back(kKeyReturn);
  } else if (key == Qt::Key_Backspace) {
    keys_.push_back(kKeyBackspace);
  } else if (key == Qt::Key_Escape) {
    keys_.push_back(kKeyEscape);
  } else if (event->text().isEmpty()) {
    keys_.push_back(keyWithoutCharacter(key));
  } else {
    // Characters without a code page 1252 form cannot be typed.
    bool queued = false;
    for (const char32_t code : event->text().toUcs4()) {
      if (const auto c = codePointToCp1252(code); c && *c != 0) {
        keys_.push_back(*c);
        queued = true;
      }
    }
    if (!queued) return;
  }
  inputArrived();
}

}  // namespace lotto
