// Counts the calls that other threads queue for the main thread. The
// questions of a screen reader arrive so: Qt's D-Bus thread queues each for
// the main thread, where the accessible objects live.
#pragma once

#include <QObject>
#include <cstdint>

namespace lotto {

class QueuedCalls : public QObject {
 public:
  // Watches every event of the application.
  QueuedCalls();

  std::uint64_t count() const { return count_; }

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  std::uint64_t count_ = 0;
};

}  // namespace lotto
