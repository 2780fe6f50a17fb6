// A CUPS scheduler of the test's own: Debian's cupsd in the foreground, with
// its configuration, spool and socket in a fresh folder, reached through
// CUPS_SERVER. Its default destination is the raw queue "raw", which keeps
// every document it is sent in the spool.
#pragma once

#include <QProcess>
#include <QString>
#include <QStringList>
#include <filesystem>
#include <vector>

namespace lotto {

class CupsScheduler {
 public:
  CupsScheduler() = default;
  ~CupsScheduler();
  CupsScheduler(const CupsScheduler&) = delete;
  CupsScheduler& operator=(const CupsScheduler&) = delete;

  // Starts the scheduler and sets up the queue; a fatal test failure if not.
  void start();
  // Runs a CUPS administration tool (lpadmin, cupsreject) against it.
  void administer(const QString& program, const QStringList& arguments);
  // The documents of the jobs received so far, oldest first.
  std::vector<std::filesystem::path> documents() const;
  // Ends the scheduler, as when the print service goes away.
  void stop();

 private:
  std::filesystem::path folder_;
  QProcess cupsd_;
};

}  // namespace lotto
