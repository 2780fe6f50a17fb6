/*
 * Paints a yellow ball with a dark red rim and a bold 49 on a transparent pixmap.
 */
#include "platform/qt/program_icon.h"

#include <QPainter>
#include <QPixmap>

namespace lotto {

QIcon programIcon() {
  QPixmap ball(64, 64);
  ball.fill(Qt::transparent);
  QPainter painter(&ball);
  painter.setRenderHint(QPainter::Antialiasing);
  painter.setPen(QPen(QColor(0x80, 0, 0), 3));
  painter.setBrush(QColor(0xFF, 0xFF, 0));
  // The 3 pixel pen reaches 1.5 pixels past this ellipse, so the rim stays uncut.
  painter.drawEllipse(QRectF(3, 3, 58, 58));
  QFont font = painter.font();
  font.setBold(true);
  font.setPixelSize(28);
  painter.setFont(font);
  painter.setPen(QColor(0x80, 0, 0));
  painter.drawText(ball.rect(), Qt::AlignCenter, QStringLiteral("49"));
  return QIcon(ball);
}

}  // namespace lotto
