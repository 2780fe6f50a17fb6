/*
 * Counts MetaCall events with a filter on the application object, which must exist before a
 * QueuedCalls is made.
 */
#include "platform/qt/queued_calls.h"

#include <QCoreApplication>
#include <QEvent>

namespace lotto {

QueuedCalls::QueuedCalls() { QCoreApplication::instance()->installEventFilter(this); }

bool QueuedCalls::eventFilter(QObject* /*watched*/, QEvent* event) {
  if (event->type() == QEvent::MetaCall) ++count_;
  return false;
}

}  // namespace lotto
