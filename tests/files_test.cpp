/*
 * Runs loads, saves and failure texts against real files in the folder that the fixture Files
 * makes for a test. After a save the tests look at what stands on disk: bytes, permissions, links
 * and the full list of entries, so that a leftover temporary file shows up. Refused operations
 * come from tables: a row prepares its own obstacle, and expectRefused() compares error, target
 * and folder with the state before the call. The tests at the end build error objects by hand and
 * compare the German text made from them, without a file operation.
 */
#include "platform/files.h"

#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <functional>
#include <new>
#include <sstream>
#include <system_error>

#include "file_folder.h"
#include "platform/cp1252_literal.h"
#include "platform/platform_error.h"
#include "platform/scripted/scripted_primitives.h"
#include "unprivileged.h"

namespace lotto {
namespace {

namespace fs = std::filesystem;

// The mask drops the file type bits of st_mode and keeps the permissions with the setuid, setgid
// and sticky bits: 0100600 for a regular file becomes 0600. stat() follows links, so for a link
// this is the mode of its target.
unsigned modeOf(const std::string& path) {
  struct stat info {};
  EXPECT_EQ(::stat(path.c_str(), &info), 0) << path;
  return info.st_mode & 07777;
}

// What stands at a path: its kind and permissions, the device, where a link
// points and the bytes of a file.
std::string standing(const std::string& path) {
  // lstat() describes a link itself, so links that lead nowhere or in a circle still give a
  // description that can be compared.
  struct stat info {};
  // Every failure of lstat() counts as "nothing", also a name that is too long or a folder that
  // cannot be entered. Such a target still compares equal before and after a refused call.
  if (::lstat(path.c_str(), &info) != 0) return "nothing";
  std::string what = std::to_string(info.st_mode) + " " + std::to_string(info.st_rdev);
  if (S_ISLNK(info.st_mode)) what += " -> " + fs::read_symlink(path).string();
  // Only regular files are opened. Opening a pipe without a writer would block, and reading
  // /dev/zero would never end.
  if (S_ISREG(info.st_mode)) what += " " + contentOf(path);
  return what;
}

// The bytes this process has read so far, from any file.
std::uint64_t bytesReadSoFar() {
  // The kernel lists pairs such as "rchar: 1234". rchar counts what read calls returned to the
  // whole process, from the page cache too, so the bytes of this file itself are part of later
  // values.
  std::ifstream io("/proc/self/io");
  std::string key;
  std::uint64_t value = 0;
  while (io >> key >> value)
    if (key == "rchar:") return value;
  ADD_FAILURE() << "no rchar in /proc/self/io";
  return 0;
}

TEST_F(Files, LinesRoundTripThroughARealFileWithCrLf) {
  ScriptedPrimitives io;
  // The literals are split because a hex escape takes in all hex digits that follow: "\xAC01"
  // would be one escape too large for a char.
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
  // The limit of 10 lines is more than the file holds, so exactly the two lines come back, without
  // their line ends and without empty lines to fill up.
  EXPECT_EQ(io.READ_LINES(path("SPIEL.DAT"), 10), lines);
  EXPECT_TRUE(io.FILE_EXISTS(path("SPIEL.DAT")));
  EXPECT_FALSE(io.FILE_EXISTS(folder_.string()));                     // a folder is no file
  EXPECT_EQ(entries(), std::vector<std::string>{path("SPIEL.DAT")});  // no temporary file left beside it
}

TEST_F(Files, ASaveReplacesTheOldFileAndKeepsItsPermissions) {
  writeFileSafely(path("A.TSY"), "old\r\n");
  ::chmod(path("A.TSY").c_str(), 0600);
  // The file stands at 0600 now. Under the common umask 022 a newly made file would get 0644, so a
  // save that forgot the old permissions would show.
  writeFileSafely(path("A.TSY"), "new\r\n");
  EXPECT_EQ(contentOf(path("A.TSY")), "new\r\n");
  EXPECT_EQ(modeOf(path("A.TSY")), 0600u);
}

TEST_F(Files, ANewFileHasThePermissionsTheUmaskLeaves) {
  struct Case {
    mode_t umask;
    unsigned mode;
  };
  // 0666 less the umask, as for any new file.
  const Case cases[] = {{022, 0644}, {027, 0640}, {002, 0664}, {077, 0600}};
  // umask() can only be read by setting it, so this call fetches the old mask. The mask belongs to
  // the whole process and has to be put back after the loop.
  const mode_t old = ::umask(0);
  for (const Case& c : cases) {
    // Each case needs a name not used before, because a save onto an existing file keeps that
    // file's permissions. The number in the name is decimal: umask 022 gives neu18.DAT.
    const std::string name = path("neu" + std::to_string(c.umask) + ".DAT");
    ::umask(c.umask);
    writeFileSafely(name, "x\r\n");
    EXPECT_EQ(modeOf(name), c.mode) << "umask " << std::oct << c.umask;
  }
  ::umask(old);
}

TEST_F(Files, EveryNameTheFolderTakesCanBeSaved) {
  // Up to 255 bytes a name is the folder's business; a temporary name built
  // from it would be longer.
  for (const std::size_t length : {248u, 251u, 255u}) {
    SCOPED_TRACE(length);
    // The four bytes of ".DAT" are part of the length: for 255 the name has 251 times 'n' before
    // them.
    const std::string name = path(std::string(length - 4, 'n') + ".DAT");
    writeFileSafely(name, "neu\r\n");
    EXPECT_EQ(contentOf(name), "neu\r\n");
    // This list holds a single name only because each round removes its file at the end.
    EXPECT_EQ(entries(), std::vector<std::string>{name});
    fs::remove(name);
  }
}

TEST_F(Files, ASaveOntoASymbolicLinkKeepsItAndWritesTheFileItNames) {
  struct Case {
    const char* fault;
    std::vector<std::pair<std::string, std::string>> links;  // name, where it points
    std::string file;                                        // what gets the bytes
    bool fileExists;
  };
  // Made once for all cases. It stays in the folder, so it appears in entries() in every round,
  // before and after the save.
  fs::create_directory(path("andere"));
  const Case cases[] = {
      {"a link beside its file replaced", {{"link.DAT", "ziel.DAT"}}, "ziel.DAT", true},
      {"a link into another folder replaced", {{"link.DAT", path("andere/ziel.DAT")}}, "andere/ziel.DAT", true},
      {"a chain of links not followed to its end",
       {{"link.DAT", "andere/zwischen.DAT"}, {"andere/zwischen.DAT", "ziel.DAT"}},
       "andere/ziel.DAT",
       true},
      {"a link to no file yet replaced instead of the file created", {{"link.DAT", "neu.DAT"}}, "neu.DAT", false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.fault);
    if (c.fileExists) writeBytes(path(c.file), "alt\r\n");
    // A relative target counts from the folder of its link. In the chain, link.DAT leads to
    // andere/zwischen.DAT, whose "ziel.DAT" therefore means andere/ziel.DAT and not a file beside
    // link.DAT.
    for (const auto& [name, target] : c.links) fs::create_symlink(target, path(name));
    // Taken after the links are made and before the save, so the save may add nothing except the
    // file that a dangling link names. That path goes in at the end, hence the sort: entries()
    // returns its names sorted.
    std::vector<std::string> expected = entries();
    if (!c.fileExists) expected.push_back(path(c.file));
    std::sort(expected.begin(), expected.end());
    writeFileSafely(path("link.DAT"), "neu\r\n");
    for (const auto& [name, target] : c.links) {
      // Must be an ASSERT: read_symlink() throws when the path is no link any more.
      ASSERT_TRUE(fs::is_symlink(path(name))) << name;
      EXPECT_EQ(fs::read_symlink(path(name)), target);
    }
    EXPECT_EQ(contentOf(path(c.file)), "neu\r\n");
    EXPECT_EQ(entries(), expected);  // no temporary left in either folder
    // The next case uses link.DAT again, and create_symlink() throws if the name is taken.
    for (const auto& [name, target] : c.links) fs::remove(path(name));
    fs::remove(path(c.file));
  }
}

TEST_F(Files, ReadingGoesNoFurtherThanTheLinesItKeeps) {
  // Two lines, then 64 MiB that a sparse file holds without taking the space.
  writeBytes(path("GROSS.DAT"), "A\r\nB\r\n");
  fs::resize_file(path("GROSS.DAT"), std::uintmax_t{64} << 20);
  // Both readings of the counter enclose the load alone. Any other file read in between would
  // count as read by readLines().
  const std::uint64_t before = bytesReadSoFar();
  const std::vector<std::string> lines = readLines(path("GROSS.DAT"), 4).value();
  const std::uint64_t read = bytesReadSoFar() - before;
  // The zeros contain no line end, so the expected third and fourth lines are pieces of 261 bytes
  // each. With them the limit of 4 lines is reached.
  const std::string zeros(261, '\0');
  EXPECT_EQ(lines, (std::vector<std::string>{"A", "B", zeros, zeros}));
  // The lines kept need 6 + 2 * 261 = 528 bytes. The bound of 1 MiB leaves room for buffering and
  // for reading the counter, yet is far below the 64 MiB of the file.
  EXPECT_LT(read, std::uint64_t{1} << 20);
}

TEST_F(Files, AFailedWriteLeavesTheOldFileAndNoTemporary) {
  writeFileSafely(path("SPIEL.DAT"), "old\r\n");
  // Stays 0 if the save throws nothing, which the comparison with EFBIG then reports.
  int error = 0;
  try {
    // Lives inside the try block, so unwinding restores the old limit before the handler runs. The
    // first save has to come before it. With 16 of 4096 bytes allowed, the write can fail after
    // part of the data is out.
    const FileSizeLimit limit(16);
    writeFileSafely(path("SPIEL.DAT"), std::string(4096, 'x'));
  } catch (const PlatformError& failed) {
    error = failed.errorNumber();
  }
  EXPECT_EQ(error, EFBIG);
  EXPECT_EQ(contentOf(path("SPIEL.DAT")), "old\r\n");
  EXPECT_EQ(entries(), std::vector<std::string>{path("SPIEL.DAT")});
}

// A file operation that the machine refuses: the error names the operation,
// its number and the file as chosen, and nothing changes on disk.
struct Refusal {
  // Names what would have gone wrong, not what is expected; it is shown when the case fails.
  const char* fault;
  PlatformError::Operation operation;
  // A function and not a finished path, because the folder exists only once the test runs, after
  // the table was built.
  std::function<std::string(const fs::path& folder)> prepare;  // the path to use
  int errorNumber;
  // The last part of the chosen path. For a link it is the link's own name, not that of its
  // target.
  std::string shownName;
};

// GoogleTest finds this by argument-dependent lookup, so it must stay in the namespace of Refusal.
// Without it a parameter would be printed as raw bytes.
void PrintTo(const Refusal& refusal, std::ostream* out) { *out << refusal.fault; }

// One byte more than a folder takes for a name.
const std::string kTooLongName = std::string(252, 'n') + ".DAT";

// Files already derives from testing::Test, so the parameter comes in through WithParamInterface;
// TestWithParam would bring a second Test base.
class Refusals : public Files, public testing::WithParamInterface<Refusal> {
 protected:
  // Runs one row: prepares the obstacle, tries the load or save and checks the error. Any
  // operation other than Reading is tried as a save, so a row for Printing would not test
  // printing.
  void expectRefused() {
    const Refusal& refusal = GetParam();
    const std::string target = refusal.prepare(folder_);
    // Both snapshots come after prepare(), so the obstacle itself belongs to the old state.
    // standing() also covers targets outside the folder, such as /dev/full, while entries() finds
    // anything left beside the target.
    const std::string before = standing(target);
    const std::vector<std::string> entriesBefore = entries();
    try {
      if (refusal.operation == PlatformError::Operation::Reading)
        readLines(target, 4);
      else
        writeFileSafely(target, "neu\r\n");
      // Reached only if nothing was thrown. An exception of another type passes the handler below
      // and fails the test through GoogleTest.
      ADD_FAILURE() << "not refused: " << target;
    } catch (const PlatformError& error) {
      EXPECT_EQ(error.operation(), refusal.operation);
      EXPECT_EQ(error.errorNumber(), refusal.errorNumber) << std::strerror(error.errorNumber());
      EXPECT_EQ(error.target(), refusal.shownName);
    }
    EXPECT_EQ(standing(target), before);
    EXPECT_EQ(entries(), entriesBefore);
  }
};

TEST_P(Refusals, NameTheErrorAndChangeNothing) {
  SCOPED_TRACE(GetParam().fault);
  expectRefused();
}

constexpr auto kReading = PlatformError::Operation::Reading;
constexpr auto kWriting = PlatformError::Operation::Writing;

// A chain of `links` symbolic links K0.TSY -> K1.TSY -> ... to a system file.
std::string linkChain(const fs::path& folder, int links) {
  // The chain ends at a file that exists and can be read, so a refusal can only come from the
  // number of links. `links` must be at least 1, or the returned K0.TSY would not exist.
  writeBytes((folder / "ZIEL.TSY").string(), "6\r\n");
  for (int link = 0; link < links; ++link) {
    // For 3 links: K0.TSY -> K1.TSY, K1.TSY -> K2.TSY, K2.TSY -> ZIEL.TSY. The bare names work
    // because all links lie in the same folder.
    const std::string next = link + 1 == links ? "ZIEL.TSY" : "K" + std::to_string(link + 1) + ".TSY";
    fs::create_symlink(next, folder / ("K" + std::to_string(link) + ".TSY"));
  }
  return (folder / "K0.TSY").string();
}

// Writes the file and returns its path. Callers take permissions away afterwards, since the write
// needs them.
std::string oldFile(const fs::path& folder, const std::string& name) {
  writeBytes((folder / name).string(), "alt\r\n");
  return (folder / name).string();
}

// The error numbers tell where a refusal comes from. A write to /dev/full would fail with ENOSPC,
// so EINVAL there means that the target was refused for its kind before any byte was written. A
// folder gives EISDIR, other targets that are no regular files EINVAL. The chain of 41 links is
// one longer than the 40 that Linux follows in a path.
INSTANTIATE_TEST_SUITE_P(
    Table, Refusals,
    testing::Values(Refusal{"a save into a missing folder not refused", kWriting,
                            [](const fs::path& f) { return (f / "fehlt/SPIEL.DAT").string(); }, ENOENT, "SPIEL.DAT"},
                    Refusal{"the full device replaced by a file", kWriting,
                            [](const fs::path&) { return std::string("/dev/full"); }, EINVAL, "full"},
                    Refusal{"a link to the full device replaced, or named by its target", kWriting,
                            [](const fs::path& f) {
                              fs::create_symlink("/dev/full", f / "voll.DAT");
                              return (f / "voll.DAT").string();
                            },
                            EINVAL, "voll.DAT"},
                    Refusal{"a folder replaced", kWriting,
                            [](const fs::path& f) {
                              fs::create_directory(f / "ORDNER.DAT");
                              return (f / "ORDNER.DAT").string();
                            },
                            EISDIR, "ORDNER.DAT"},
                    Refusal{"a pipe without reader waited for", kWriting,
                            [](const fs::path& f) {
                              ::mkfifo((f / "ROHR.DAT").c_str(), 0644);
                              // A plain open for writing would block here until a reader came, and
                              // the test would hang instead of failing.
                              return (f / "ROHR.DAT").string();
                            },
                            EINVAL, "ROHR.DAT"},
                    Refusal{"a name longer than the folder takes not refused", kWriting,
                            [](const fs::path& f) { return (f / kTooLongName).string(); }, ENAMETOOLONG, kTooLongName},
                    Refusal{"links that point at each other followed for ever", kWriting,
                            [](const fs::path& f) {
                              // create_symlink() does not ask whether the target exists, so the
                              // first link may point to a name that the next line creates.
                              fs::create_symlink("B.DAT", f / "A.DAT");
                              fs::create_symlink("A.DAT", f / "B.DAT");
                              return (f / "A.DAT").string();
                            },
                            ELOOP, "A.DAT"},
                    Refusal{"a folder read as a file", kReading,
                            [](const fs::path& f) {
                              fs::create_directory(f / "ORDNER.TSY");
                              return (f / "ORDNER.TSY").string();
                            },
                            EISDIR, "ORDNER.TSY"},
                    // Reading at its start fails: no memory is mapped at address 0.
                    Refusal{"a file that fails while it is read taken as read", kReading,
                            [](const fs::path&) { return std::string("/proc/self/mem"); }, EIO, "mem"},
                    Refusal{"a pipe read, or waited for until someone writes", kReading,
                            [](const fs::path& f) {
                              ::mkfifo((f / "ROHR.TSY").c_str(), 0644);
                              return (f / "ROHR.TSY").string();
                            },
                            EINVAL, "ROHR.TSY"},
                    Refusal{"a device read as a file of endless zeros", kReading,
                            [](const fs::path&) { return std::string("/dev/zero"); }, EINVAL, "zero"},
                    Refusal{"links that point at each other taken for a missing file", kReading,
                            [](const fs::path& f) {
                              // For a missing file readLines() gives no lines and no error. A
                              // circle of links must not end up there: the names exist, so ELOOP
                              // has to be thrown.
                              fs::create_symlink("B.TSY", f / "A.TSY");
                              fs::create_symlink("A.TSY", f / "B.TSY");
                              return (f / "A.TSY").string();
                            },
                            ELOOP, "A.TSY"},
                    Refusal{"more links in a row than the system follows taken for a missing file", kReading,
                            [](const fs::path& f) { return linkChain(f, 41); }, ELOOP, "K0.TSY"}));

// What the permissions refuse a user, who is no root.
class UnprivilegedRefusals : public Refusals {
 protected:
  // Root passes the permission checks that these rows rely on, so EACCES would not come for root.
  void SetUp() override {
    requireUnprivileged();
    Refusals::SetUp();
  }
};

TEST_P(UnprivilegedRefusals, NameTheErrorAndChangeNothing) {
  SCOPED_TRACE(GetParam().fault);
  expectRefused();
}

INSTANTIATE_TEST_SUITE_P(Table, UnprivilegedRefusals,
                         testing::Values(Refusal{"a new file in a folder without write permission taken", kWriting,
                                                 [](const fs::path& f) {
                                                   // Mode 0500: the folder can be listed and entered,
                                                   // but takes no new name. Read permission has to stay
                                                   // because entries() lists the folder before and
                                                   // after. TearDown() gives the owner all permissions
                                                   // back.
                                                   fs::permissions(f, fs::perms::owner_read | fs::perms::owner_exec);
                                                   return (f / "NEU.DAT").string();
                                                 },
                                                 EACCES, "NEU.DAT"},
                                         Refusal{"a save onto a file without write permission replaced it", kWriting,
                                                 [](const fs::path& f) {
                                                   const std::string old = oldFile(f, "SPIEL.DAT");
                                                   // The file becomes 0444 while its folder stays
                                                   // writable. Renaming another file over it would
                                                   // succeed, since that needs only the folder's
                                                   // permission, so the save has to respect the mode of
                                                   // the file itself.
                                                   fs::permissions(old, fs::perms::owner_read | fs::perms::group_read |
                                                                            fs::perms::others_read);
                                                   return old;
                                                 },
                                                 EACCES, "SPIEL.DAT"},
                                         Refusal{"a file in a folder the user cannot enter taken for a missing one",
                                                 kReading,
                                                 [](const fs::path& f) {
                                                   fs::create_directory(f / "zu");
                                                   const std::string old = oldFile(f / "zu", "SPIEL.DAT");
                                                   // Read without execute permission lets the names be
                                                   // listed but nothing inside be reached. The load
                                                   // therefore gets EACCES and not ENOENT. The file
                                                   // must be written before this line.
                                                   fs::permissions(f / "zu", fs::perms::owner_read);
                                                   return old;
                                                 },
                                                 EACCES, "SPIEL.DAT"},
                                         Refusal{"a folder without permissions taken for a missing file", kReading,
                                                 [](const fs::path& f) {
                                                   fs::create_directory(f / "ZU.DAT");
                                                   // A folder that may be read gives EISDIR in the
                                                   // table above; without permissions the open already
                                                   // fails with EACCES.
                                                   fs::permissions(f / "ZU.DAT", fs::perms::none);
                                                   return (f / "ZU.DAT").string();
                                                 },
                                                 EACCES, "ZU.DAT"},
                                         Refusal{"a file without read permission read", kReading,
                                                 [](const fs::path& f) {
                                                   const std::string old = oldFile(f, "GEHEIM.DAT");
                                                   fs::permissions(old, fs::perms::none);
                                                   return old;
                                                 },
                                                 EACCES, "GEHEIM.DAT"}));

// The order of the fields matters twice: the rows fill them by position, and the test unpacks them
// by position.
struct MessageCase {
  PlatformError::Operation operation;
  const char* target;
  int errorNumber;
  const char* text;
};

// Used by the TEST_P alone, whose rows run as the suite Table/FailureMessage. The plain TESTs
// named FailureMessage below derive from testing::Test and form a suite of their own.
class FailureMessage : public testing::TestWithParam<MessageCase> {};

TEST_P(FailureMessage, NamesNumberTargetAndReasonInGerman) {
  const auto& [operation, target, errorNumber, text] = GetParam();
  EXPECT_EQ(failureMessage(PlatformError(operation, target, errorNumber)), text);
}

// The texts contain the Linux values of the error numbers, such as 13 for EACCES. Reading and
// writing take "von" before the target, printing takes "auf". In the name given in UTF-8, the two
// bytes C3 A4 become the single byte E4: 3 * 64 + 36 = 228.
INSTANTIATE_TEST_SUITE_P(
    Table, FailureMessage,
    testing::Values(
        // the house style of the message
        MessageCase{kWriting, "SPIEL.DAT", EACCES,
                    " |   Fehler Nr. 13 beim Schreiben von|   SPIEL.DAT: Keine Berechtigung"},
        // reading names its own action
        MessageCase{kReading, "A.TSY", ENOENT,
                    " |   Fehler Nr. 2 beim Lesen von|   A.TSY: Datei oder Verzeichnis nicht gefunden"},
        // the printer port, and an umlaut arriving in code page 1252
        MessageCase{PlatformError::Operation::Printing, "/dev/lp0", ENOSPC,
                    " |   Fehler Nr. 28 beim Drucken auf|   /dev/lp0: Auf dem Gerät ist kein Speicherplatz mehr "_cp1252
                    "verfügbar"_cp1252},
        // a name as the file system holds it (UTF-8) shown as typed, not as its bytes
        MessageCase{kWriting, "Sp\xC3\xA4t.DAT", EACCES,
                    " |   Fehler Nr. 13 beim Schreiben von|   Sp\xE4t.DAT: Keine Berechtigung"},
        // a port that went away
        MessageCase{PlatformError::Operation::Printing, "/dev/usb/lp0", EPIPE,
                    " |   Fehler Nr. 32 beim Drucken auf|   /dev/usb/lp0: Die Verbindung ist unterbrochen"},
        // a number no table knows is still told in German
        MessageCase{kReading, "A.TSY", 4242, " |   Fehler Nr. 4242 beim Lesen von|   A.TSY: Unbekannter Fehler"}));

// A limit on memory or threads is told as one: no memory, or a thread that
// the system refused for either; a system error of another kind is none.
TEST(FailureMessage, OtherFailuresOfAnActionAreToldInGermanToo) {
  const std::string limit =
      " |   Fehler bei der Ausführung|   Nicht genügend Arbeitsspeicher oder zu viele Prozesse"_cp1252;
  EXPECT_EQ(failureMessage(std::bad_alloc()), limit);
  // This is EAGAIN, the code with which std::thread reports that no further thread could be
  // started.
  EXPECT_EQ(failureMessage(std::system_error(std::make_error_code(std::errc::resource_unavailable_try_again))), limit);
  EXPECT_EQ(failureMessage(std::system_error(std::make_error_code(std::errc::not_enough_memory))), limit);
  EXPECT_EQ(failureMessage(std::system_error(std::make_error_code(std::errc::invalid_argument))),
            " |   Fehler bei der Ausführung|   Unerwarteter interner Fehler"_cp1252);
  // The exception's own English text must not reach the message; the general German sentence
  // stands in its place.
  EXPECT_EQ(failureMessage(std::length_error("basic_string::_M_create")),
            " |   Fehler bei der Ausführung|   Unerwarteter interner Fehler"_cp1252);
}

TEST(FailureMessage, ASaveThatLeftTheOldBytesInABackupTellsWhereTheyAre) {
  PlatformError error(kWriting, "SPIEL.DAT", EIO);
  // The place of the backup is added after the reason as a further part of the message. It is
  // converted like a target name: the UTF-8 bytes C3 BC arrive as FC.
  error.keepOldBytesIn("/home/j\xC3\xBCrgen/.lotto-backup-2049-77");
  EXPECT_EQ(failureMessage(error),
            " |   Fehler Nr. 5 beim Schreiben von|   SPIEL.DAT: Eingabe-/Ausgabefehler|   Der alte Inhalt steht in "
            "/home/j\xFCrgen/.lotto-backup-2049-77");
}

TEST(FailureMessage, APipeOrDeviceInPlaceOfAFileIsToldInWordsOfItsOwn) {
  // The number is that of EINVAL, 22, but the reason names the kind of the target instead of the
  // general text for an invalid argument.
  EXPECT_EQ(failureMessage(notARegularFile(kReading, "ROHR.DAT")),
            " |   Fehler Nr. 22 beim Lesen von|   ROHR.DAT: Ist keine reguläre Datei"_cp1252);
}

TEST(GermanReason, NoErrorNumberGivesTheSystemsEnglishText) {
  // The range takes in 0 and numbers that stand for no error. strerror() has an English text for
  // those too, so germanReason() needs an answer of its own for them.
  for (int errorNumber = 0; errorNumber < 256; ++errorNumber)
    EXPECT_STRNE(germanReason(errorNumber).c_str(), std::strerror(errorNumber)) << errorNumber;
}

}  // namespace
}  // namespace lotto
