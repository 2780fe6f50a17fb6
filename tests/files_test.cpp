#include "platform/files.h"

#include <gtest/gtest.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <csignal>
#include <filesystem>
#include <fstream>
#include <sstream>

#include "platform/platform_error.h"
#include "platform/scripted/scripted_primitives.h"

namespace lotto {
namespace {

namespace fs = std::filesystem;

// A fresh folder of its own per test, removed afterwards.
class Files : public testing::Test {
 protected:
  void SetUp() override {
    std::string pattern = (fs::temp_directory_path() / "lotto_files_XXXXXX").string();
    folder_ = ::mkdtemp(pattern.data());
    ASSERT_FALSE(folder_.empty());
  }
  void TearDown() override {
    fs::permissions(folder_, fs::perms::owner_all);
    fs::remove_all(folder_);
  }
  std::string path(const std::string& name) const { return (folder_ / name).string(); }
  static std::string contentOf(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    std::ostringstream content;
    content << in.rdbuf();
    return content.str();
  }
  std::size_t entries() const { return std::distance(fs::directory_iterator(folder_), fs::directory_iterator()); }

  // The error a write throws; fails the test when it does not throw.
  static PlatformError writeError(const std::string& path, const std::string& content) {
    try {
      writeFileSafely(path, content);
    } catch (const PlatformError& error) {
      return error;
    }
    ADD_FAILURE() << "no error writing " << path;
    return PlatformError(PlatformError::Operation::Reading, "", 0);
  }

  fs::path folder_;
};

TEST_F(Files, LinesRoundTripThroughARealFileWithCrLf) {
  ScriptedPrimitives io;
  const std::vector<std::string> lines{
      "Hans\xAC"
      "01\xAC"
      "02",
      "Grete"};
  io.WRITE_LINES(path("SPIEL.DAT"), lines);
  EXPECT_EQ(contentOf(path("SPIEL.DAT")),
            "Hans\xAC"
            "01\xAC"
            "02\r\nGrete\r\n");
  EXPECT_EQ(io.READ_LINES(path("SPIEL.DAT"), 10), lines);
  EXPECT_TRUE(io.FILE_EXISTS(path("SPIEL.DAT")));
  EXPECT_FALSE(io.FILE_EXISTS(folder_.string()));  // a folder is no file
  EXPECT_EQ(entries(), 1u);                        // no temporary file left beside it
}

TEST_F(Files, ASaveReplacesTheOldFileAndKeepsItsPermissions) {
  writeFileSafely(path("A.TSY"), "old\r\n");
  ::chmod(path("A.TSY").c_str(), 0600);
  writeFileSafely(path("A.TSY"), "new\r\n");
  EXPECT_EQ(contentOf(path("A.TSY")), "new\r\n");
  struct stat info {};
  ASSERT_EQ(::stat(path("A.TSY").c_str(), &info), 0);
  EXPECT_EQ(info.st_mode & 07777, 0600u);
}

TEST_F(Files, WritingIntoAMissingFolderFails) {
  const PlatformError error = writeError(path("fehlt/SPIEL.DAT"), "x");
  EXPECT_EQ(error.operation(), PlatformError::Operation::Writing);
  EXPECT_EQ(error.errorNumber(), ENOENT);
  EXPECT_EQ(error.target(), "SPIEL.DAT");
}

TEST_F(Files, WritingOntoAFullDeviceFailsAndKeepsTheDevice) {
  struct stat before {};
  ASSERT_EQ(::stat("/dev/full", &before), 0);
  ASSERT_TRUE(S_ISCHR(before.st_mode));
  const PlatformError error = writeError("/dev/full", "Hans\r\n");
  EXPECT_EQ(error.errorNumber(), ENOSPC);
  EXPECT_EQ(error.target(), "full");
  struct stat after {};
  ASSERT_EQ(::stat("/dev/full", &after), 0);
  EXPECT_TRUE(S_ISCHR(after.st_mode)) << "the device node was replaced";
  EXPECT_EQ(after.st_rdev, before.st_rdev);
}

TEST_F(Files, WritingOntoAFolderFailsAndLeavesIt) {
  fs::create_directory(path("ORDNER.DAT"));
  EXPECT_EQ(writeError(path("ORDNER.DAT"), "x").errorNumber(), EISDIR);
  EXPECT_TRUE(fs::is_directory(path("ORDNER.DAT")));
}

TEST_F(Files, WritingIntoAPipeWithoutReaderFailsAtOnceAndKeepsThePipe) {
  ASSERT_EQ(::mkfifo(path("ROHR.DAT").c_str(), 0644), 0);
  EXPECT_EQ(writeError(path("ROHR.DAT"), "x").errorNumber(), ENXIO);  // no hang waiting for a reader
  EXPECT_TRUE(fs::is_fifo(path("ROHR.DAT")));
}

TEST_F(Files, AFailedWriteLeavesTheOldFileAndNoTemporary) {
  writeFileSafely(path("SPIEL.DAT"), "old\r\n");
  // A file size limit makes the write fail, for root too.
  const auto oldHandler = std::signal(SIGXFSZ, SIG_IGN);
  rlimit oldLimit{};
  ::getrlimit(RLIMIT_FSIZE, &oldLimit);
  rlimit limit = oldLimit;
  limit.rlim_cur = 16;
  ::setrlimit(RLIMIT_FSIZE, &limit);
  const int error = writeError(path("SPIEL.DAT"), std::string(4096, 'x')).errorNumber();
  ::setrlimit(RLIMIT_FSIZE, &oldLimit);
  std::signal(SIGXFSZ, oldHandler);
  EXPECT_EQ(error, EFBIG);
  EXPECT_EQ(contentOf(path("SPIEL.DAT")), "old\r\n");
  EXPECT_EQ(entries(), 1u);
}

TEST_F(Files, AFolderWithoutWritePermissionRefusesTheSave) {
  if (::geteuid() == 0) GTEST_SKIP() << "root writes into any folder";
  writeFileSafely(path("SPIEL.DAT"), "old\r\n");
  fs::permissions(folder_, fs::perms::owner_read | fs::perms::owner_exec);
  const PlatformError error = writeError(path("SPIEL.DAT"), "new\r\n");
  EXPECT_EQ(error.errorNumber(), EACCES);
  EXPECT_EQ(contentOf(path("SPIEL.DAT")), "old\r\n");
}

TEST_F(Files, ReadingAMissingFileFails) {
  try {
    readFile(path("FEHLT.TSY"));
    ADD_FAILURE() << "read a missing file";
  } catch (const PlatformError& error) {
    EXPECT_EQ(error.operation(), PlatformError::Operation::Reading);
    EXPECT_EQ(error.errorNumber(), ENOENT);
    EXPECT_EQ(error.target(), "FEHLT.TSY");
  }
}

struct MessageCase {
  PlatformError::Operation operation;
  const char* target;
  int errorNumber;
  const char* text;
};

class FailureMessage : public testing::TestWithParam<MessageCase> {};

TEST_P(FailureMessage, NamesNumberTargetAndReasonInGerman) {
  const auto& [operation, target, errorNumber, text] = GetParam();
  EXPECT_EQ(failureMessage(PlatformError(operation, target, errorNumber)), text);
}

INSTANTIATE_TEST_SUITE_P(
    Table, FailureMessage,
    testing::Values(
        // the house style of the message
        MessageCase{PlatformError::Operation::Writing, "SPIEL.DAT", EACCES,
                    " |   Fehler Nr. 13 beim Schreiben von|   SPIEL.DAT: Keine Berechtigung"},
        // reading names its own action
        MessageCase{PlatformError::Operation::Reading, "A.TSY", ENOENT,
                    " |   Fehler Nr. 2 beim Lesen von|   A.TSY: Datei oder Verzeichnis nicht gefunden"},
        // the printer port, and an umlaut arriving in code page 1252
        MessageCase{PlatformError::Operation::Printing, "/dev/lp0", ENOSPC,
                    " |   Fehler Nr. 28 beim Drucken auf|   /dev/lp0: Auf dem Gerät ist kein Speicherplatz mehr "
                    "verfügbar"}));

}  // namespace
}  // namespace lotto
