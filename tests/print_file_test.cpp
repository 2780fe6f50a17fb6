/*
 * Checks how PrintFile opens and writes its target on a real file system. Opening must either
 * succeed or throw a PlatformError at once, so the tests set up names on which a plain open would
 * block or succeed wrongly: FIFOs, a device, a socket, a folder, a leased file. The remaining
 * tests show that opening leaves old content alone, that the first write replaces it, and that a
 * failed write reports errno and its German text in CP1252.
 */
#include "platform/print_file.h"

#include <fcntl.h>
#include <gtest/gtest.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/un.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <csignal>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <functional>

#include "file_folder.h"
#include "platform/cp1252_literal.h"
#include "platform/platform_error.h"

namespace lotto {
namespace {

namespace fs = std::filesystem;

using PrintFileTest = Files;

// A name that cannot take a document: what the test puts there, and the
// error that opening it gives at once, whoever else holds it.
struct Refused {
  const char* what;
  // Runs inside the test, because the paths exist only once the fixture does and some cases must
  // keep a descriptor open.
  std::function<std::string()> prepare;  // the name to open
  int errorNumber;
  const char* reason;
};

TEST_F(PrintFileTest, ANameThatIsNoRegularFileIsRefusedAtOnce) {
  // Filled by the lambdas through references and closed after the loop, so the FIFO's reader and
  // the socket are still there while PrintFile tries the name.
  int reader = -1;
  int listener = -1;
  const Refused refused[] = {
      {"a FIFO that no one reads, where a waiting open would never return",
       [this] {
         const std::string fifo = path("ungelesen.pdf");
         EXPECT_EQ(::mkfifo(fifo.c_str(), 0600), 0);
         return fifo;
       },
       EINVAL, "Ist keine reguläre Datei"_cp1252},
      {"a FIFO that another holds open and never reads",
       [this, &reader] {
         const std::string fifo = path("gehalten.pdf");
         EXPECT_EQ(::mkfifo(fifo.c_str(), 0600), 0);
         // With O_NONBLOCK this open returns without waiting for a writer. Once a reader exists,
         // opening the FIFO for writing would succeed, so only a check of the file type can refuse
         // it.
         reader = ::open(fifo.c_str(), O_RDONLY | O_NONBLOCK);
         EXPECT_GE(reader, 0);
         return fifo;
       },
       EINVAL, "Ist keine reguläre Datei"_cp1252},
      {"a device that takes nothing", [] { return std::string("/dev/full"); }, EINVAL,
       "Ist keine reguläre Datei"_cp1252},
      {"a socket",
       [this, &listener] {
         const std::string socketPath = path("dienst.pdf");
         listener = ::socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0);
         sockaddr_un address{};
         address.sun_family = AF_UNIX;
         std::strncpy(address.sun_path, socketPath.c_str(), sizeof address.sun_path - 1);
         // Binding creates the socket's entry in the folder; no listen is needed for the name to
         // exist.
         EXPECT_EQ(::bind(listener, reinterpret_cast<sockaddr*>(&address), sizeof address), 0);
         return socketPath;
       },
       EINVAL, "Ist keine reguläre Datei"_cp1252},
      {"a folder",
       [this] {
         fs::create_directory(path("Ordner"));
         return path("Ordner");
       },
       EISDIR, "Ist ein Verzeichnis"},
      {"a name in a folder that is missing", [this] { return path("weg/Datenblatt.pdf"); }, ENOENT,
       "Das Verzeichnis existiert nicht"},
  };
  for (const Refused& r : refused) {
    SCOPED_TRACE(r.what);
    const std::string name = r.prepare();
    try {
      PrintFile file(name);
      ADD_FAILURE() << "opened";
    } catch (const PlatformError& error) {
      EXPECT_EQ(error.operation(), PlatformError::Operation::Printing);
      EXPECT_EQ(error.target(), name);
      EXPECT_EQ(error.errorNumber(), r.errorNumber);
      EXPECT_EQ(error.reason(), r.reason);
    }
  }
  char byte = 0;
  // An empty FIFO gives 0 without a writer and -1 with one; 1 would mean that the refused open had
  // still written something.
  EXPECT_LE(::read(reader, &byte, 1), 0) << "the FIFO got a byte";
  ::close(reader);
  ::close(listener);
}

// Another process holds a lease on the file and does not let go when asked:
// a waiting open would wait until the system breaks the lease, 45 seconds by
// default.
TEST_F(PrintFileTest, AFileThatAnotherProcessHoldsIsRefusedAtOnce) {
  const std::string name = path("Datenblatt.pdf");
  std::ofstream{name};
  // The child reports through this pipe whether it got the lease. The parent's read blocks until
  // then, so PrintFile cannot open the file too early.
  int answer[2];
  ASSERT_EQ(::pipe(answer), 0);
  const pid_t holder = ::fork();
  ASSERT_GE(holder, 0);
  if (holder == 0) {
    // SIGIO would end the child by default, and its lease would go with it.
    std::signal(SIGIO, SIG_IGN);  // the request to let go
    const int fd = ::open(name.c_str(), O_RDONLY);
    // A read lease needs a descriptor opened read-only and conflicts with an open for writing.
    const char leased = ::fcntl(fd, F_SETLEASE, F_RDLCK) == 0 ? 'y' : 'n';
    (void)!::write(answer[1], &leased, 1);
    ::pause();  // until the test ends it
    ::_exit(0);
  }
  char leased = 'n';
  ASSERT_EQ(::read(answer[0], &leased, 1), 1);
  // The outcome is kept and checked only after the child is killed and reaped, so a failed check
  // leaves no process behind.
  int error = 0;
  std::string reason;
  if (leased == 'y') {
    try {
      PrintFile file(name);
    } catch (const PlatformError& failed) {
      error = failed.errorNumber();
      reason = failed.reason();
    }
  }
  ::kill(holder, SIGKILL);
  ::waitpid(holder, nullptr, 0);
  ::close(answer[0]);
  ::close(answer[1]);
  if (leased != 'y') GTEST_SKIP() << "the file system of " << name << " takes no leases";
  // Stays 0 if the open went through, so a missing exception fails here too.
  EXPECT_EQ(error, EAGAIN);
  EXPECT_EQ(reason, "Die Ressource ist zur Zeit nicht verfügbar"_cp1252);
}

TEST_F(PrintFileTest, AMissingFileIsCreatedAndAnOldOneKeepsItsContentUntilWrittenOver) {
  const std::string fresh = path("neu.pdf");
  const std::string old = path("alt.pdf");
  // 29 bytes against the 9 of "%PDF zwei": without truncation the old tail would remain after the
  // new text.
  std::ofstream(old) << "%PDF alt, länger als der neue"_cp1252;
  PrintFile created(fresh);
  PrintFile replaced(old);
  EXPECT_TRUE(created.wasEmpty());
  EXPECT_FALSE(replaced.wasEmpty());  // the dialog asks before it replaces it
  EXPECT_EQ(contentOf(fresh), "");
  EXPECT_EQ(contentOf(old), "%PDF alt, länger als der neue"_cp1252);
  created.write("%PDF eins");
  replaced.write("%PDF zwei");
  // Both objects are still open here, so the bytes must reach the file with write itself, not with
  // the destructor.
  EXPECT_EQ(contentOf(fresh), "%PDF eins");
  EXPECT_EQ(contentOf(old), "%PDF zwei");
}

TEST_F(PrintFileTest, AWriteThatFailsThrowsTheSystemsReason) {
  PrintFile file(path("Datenblatt.pdf"));
  int error = 0;
  std::string reason;
  try {
    // The file is opened before the limit applies, so the failure comes from write: 4096 bytes do
    // not fit into 1000. The limit ends with the try block, before the results are checked.
    const FileSizeLimit limit(1000);
    file.write(std::string(4096, 'x'));
  } catch (const PlatformError& failed) {
    error = failed.errorNumber();
    reason = failed.reason();
  }
  EXPECT_EQ(error, EFBIG);
  EXPECT_EQ(reason, "Die Datei ist zu groß"_cp1252);
}

}  // namespace
}  // namespace lotto
