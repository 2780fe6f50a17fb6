/*
 * Runs a private cupsd for a test. start() writes the configuration into a new folder, launches
 * the process, waits until its socket answers, points the client library at it and only then
 * creates the queue through administer(). stop() ends the process but leaves the folder, so
 * documents() still works afterwards; the destructor removes both.
 */
#include "cups_scheduler.h"

#include <cups/cups.h>
#include <gtest/gtest.h>
#include <stdlib.h>
#include <sys/prctl.h>
#include <sys/socket.h>
#include <sys/un.h>
#include <unistd.h>

#include <algorithm>
#include <csignal>
#include <cstring>
#include <fstream>
#include <thread>

namespace lotto {
namespace {

namespace fs = std::filesystem;

// True once something listens on the socket.
bool listening(const fs::path& socketPath) {
  const int fd = ::socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0);
  sockaddr_un address{};
  address.sun_family = AF_UNIX;
  std::strncpy(address.sun_path, socketPath.c_str(), sizeof address.sun_path - 1);
  // Fails while the name is missing and also while it exists without a listener, so the socket
  // file alone does not count as ready.
  const bool connected = ::connect(fd, reinterpret_cast<sockaddr*>(&address), sizeof address) == 0;
  ::close(fd);
  return connected;
}

}  // namespace

// The process goes first, as it still writes into the folder. The folder name is empty if start()
// never created one.
CupsScheduler::~CupsScheduler() {
  stop();
  if (!folder_.empty()) fs::remove_all(folder_);
}

// A failed ASSERT only returns from this function, so the caller has to check for fatal failures
// before going on.
void CupsScheduler::start() {
  std::string pattern = (fs::temp_directory_path() / "lotto_cups_XXXXXX").string();
  // mkdtemp() replaces the X's in the string itself, so the folder is stored only after it
  // succeeds.
  ASSERT_NE(::mkdtemp(pattern.data()), nullptr);
  folder_ = pattern;
  for (const char* sub : {"spool", "cache", "state", "log", "tmp", "ssl"}) fs::create_directory(folder_ / sub);
  const fs::path socketPath = folder_ / "cups.sock";
  const std::string f = folder_.string();
  // FileDevice Yes permits the file:/dev/null destination of the queue below.
  std::ofstream(folder_ / "cups-files.conf")
      << "ServerRoot " << f << "\nRequestRoot " << f << "/spool\nCacheDir " << f << "/cache\nStateDir " << f
      << "/state\nTempDir " << f << "/tmp\nServerKeychain " << f << "/ssl\nErrorLog " << f
      << "/log/error_log\nAccessLog " << f << "/log/access_log\nPageLog " << f << "/log/page_log\nPrintcap " << f
      << "/printcap\nCreateSelfSignedCerts No\nFileDevice Yes\n";
  // Only its own socket, no network, and no one asked for a password.
  std::ofstream(folder_ / "cupsd.conf") << "Listen " << socketPath.string()
                                        << "\nBrowsing No\nWebInterface No\nDefaultAuthType None\n"
                                           "DefaultEncryption Never\nPreserveJobFiles Yes\nLogLevel info\n"
                                           "<Location />\n  Order allow,deny\n  Allow all\n</Location>\n"
                                           "<Policy default>\n  <Limit All>\n    Order deny,allow\n  </Limit>\n"
                                           "</Policy>\n";
  cupsd_.setProcessChannelMode(QProcess::ForwardedChannels);
  // The scheduler goes when the test goes, even when it crashes.
  cupsd_.setChildProcessModifier([] { ::prctl(PR_SET_PDEATHSIG, SIGTERM); });
  // With -f cupsd stays the direct child. If it went to the background, state() would report it as
  // ended and stop() could not reach it.
  cupsd_.start(QStringLiteral(LOTTO_CUPSD),
               {QStringLiteral("-f"), QStringLiteral("-c"), QString::fromStdString((folder_ / "cupsd.conf").string()),
                QStringLiteral("-s"), QString::fromStdString((folder_ / "cups-files.conf").string())});
  ASSERT_TRUE(cupsd_.waitForStarted()) << cupsd_.errorString().toStdString();
  // Up to 1000 waits of 10 ms, about ten seconds; a cupsd that has died ends the wait early.
  for (int tries = 0; tries < 1000 && !listening(socketPath); ++tries) {
    ASSERT_EQ(cupsd_.state(), QProcess::Running) << "cupsd ended; see " << f << "/log/error_log";
    std::this_thread::sleep_for(std::chrono::milliseconds(10));
  }
  // The loop also ends when its tries run out, so the socket is tested once more.
  ASSERT_TRUE(listening(socketPath));
  ::setenv("CUPS_SERVER", socketPath.c_str(), 1);
  // The client library keeps the first server it was told of: it reads again.
  cupsSetServer(nullptr);
  // The tool inherits CUPS_SERVER, so that must be set by now. The macro is needed because an
  // ASSERT inside administer() leaves only administer().
  ASSERT_NO_FATAL_FAILURE(
      administer(QStringLiteral(LOTTO_LPADMIN),
                 {QStringLiteral("-p"), QStringLiteral("raw"), QStringLiteral("-v"), QStringLiteral("file:/dev/null"),
                  QStringLiteral("-m"), QStringLiteral("raw"), QStringLiteral("-E")}));
  // A second call, since the queue must exist before it can become the default.
  ASSERT_NO_FATAL_FAILURE(administer(QStringLiteral(LOTTO_LPADMIN), {QStringLiteral("-d"), QStringLiteral("raw")}));
}

void CupsScheduler::administer(const QString& program, const QStringList& arguments) {
  QProcess tool;
  tool.setProcessChannelMode(QProcess::MergedChannels);
  tool.start(program, arguments);
  // Also false when the program could not be started.
  ASSERT_TRUE(tool.waitForFinished(30000)) << program.toStdString();
  EXPECT_EQ(tool.exitStatus(), QProcess::NormalExit);
  ASSERT_EQ(tool.exitCode(), 0) << program.toStdString() << ": " << tool.readAll().toStdString();
}

std::vector<fs::path> CupsScheduler::documents() const {
  std::vector<fs::path> found;
  for (const fs::directory_entry& entry : fs::directory_iterator(folder_ / "spool")) {
    // cupsd names document files with a leading d and control files with a leading c. The job
    // number follows with leading zeros, so sorting by name gives job order, which the directory
    // iterator does not promise.
    if (entry.path().filename().string().starts_with('d')) found.push_back(entry.path());
  }
  std::sort(found.begin(), found.end());
  return found;
}

// Asks with SIGTERM, and kills after ten seconds without an end. A second call does nothing, so
// the destructor may follow a test that already stopped it.
void CupsScheduler::stop() {
  if (cupsd_.state() != QProcess::NotRunning) {
    cupsd_.terminate();
    if (!cupsd_.waitForFinished(10000)) {
      cupsd_.kill();
      cupsd_.waitForFinished();
    }
  }
}

}  // namespace lotto
