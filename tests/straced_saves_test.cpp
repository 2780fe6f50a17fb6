// Saves followed call by call: strace runs a program that does one save
// through the platform's code, and kills it at one system call after the
// other. After every kill a load finds the old or the new bytes whole, in
// the file or in the backup it offers, the user's other files are as they
// were, and the next save leaves the new bytes and no backup. A signal that
// asks the program to end, given at any call, waits for the save's end. The
// trace of a whole save shows its bytes on the disk before it goes on; a
// failing call, injected, is told for what it did.
#include <gtest/gtest.h>
#include <stdlib.h>
#include <sys/stat.h>

#include <algorithm>
#include <cerrno>
#include <csignal>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <map>
#include <optional>
#include <regex>
#include <string>
#include <utility>
#include <vector>

#include "child_process.h"
#include "file_folder.h"
#include "platform/backup.h"
#include "platform/files.h"
#include "unprivileged.h"

namespace lotto {
namespace {

namespace fs = std::filesystem;

// A tip file of four players saved as one of one player: new bytes written
// over the old ones and cut short leave the old players' lines behind them.
const std::string kOld =
    "OLD-PLAYER-1\xAC"
    "01\r\nOLD-PLAYER-2\xAC"
    "02\r\nOLD-PLAYER-3\xAC"
    "03\r\nOLD-PLAYER-4\xAC"
    "04\r\n";
const std::string kNew =
    "NEU\xAC"
    "05\r\n";

// The ways a save goes.
enum class Way {
  Replaced,      // a new file renamed over the old one
  SecondName,    // written in place, the backup beside it
  LockedFolder,  // written in place, the backup in the runtime folder
};

struct SaveCase {
  const char* name;
  Way way;
};

void PrintTo(const SaveCase& saveCase, std::ostream* out) { *out << saveCase.name; }

// A system call of the save: its line in the trace, its name and which call
// of that name since the program's start it is.
struct Call {
  std::string line;
  std::string name;
  int number = 0;
};

// A save's own files: its temporary files and backups.
bool savesOwn(const std::string& name) {
  static const std::regex own(R"(\.lotto-tmp-[A-Za-z0-9]{6}|\.lotto-backup-[0-9]+-[0-9]+)");
  return std::regex_match(name, own);
}

// A save of the prepared files run under strace, the way it goes chosen by
// the test.
class StracedSave : public Files {
 protected:
  void SetUp() override {
    Files::SetUp();
    if (const char* runtime = std::getenv("XDG_RUNTIME_DIR")) runtimeBefore_ = runtime;
    ::setenv("XDG_RUNTIME_DIR", runtime().c_str(), 1);
  }
  void TearDown() override {
    if (runtimeBefore_)
      ::setenv("XDG_RUNTIME_DIR", runtimeBefore_->c_str(), 1);
    else
      ::unsetenv("XDG_RUNTIME_DIR");
    Files::TearDown();
  }

  std::string data() const { return path("daten"); }
  std::string runtime() const { return path("laufzeit"); }
  std::string target() const { return path("daten/SPIEL.DAT"); }
  std::string secondName() const { return path("daten/ZWEIT.DAT"); }

  // The folders afresh: the old file, another file of the user's, two of
  // names alike a save's own that a save would have removed once, and
  // what makes the case's way.
  void prepare() {
    std::error_code ignored;
    fs::permissions(data(), fs::perms::owner_all, ignored);
    fs::remove_all(data());
    fs::remove_all(runtime());
    fs::create_directory(data());
    fs::create_directory(runtime());
    fs::permissions(runtime(), fs::perms::owner_all);
    writeBytes(target(), kOld);
    others_ = {
        {path("daten/ANDERE.DAT"), "andere\r\n"}, {path("daten/.lottoBackup"), "B"}, {path("daten/.lottoAB12cd"), "C"}};
    for (const auto& [name, bytes] : others_) {
      writeBytes(name, bytes);
      age(name, 3600);
    }
    if (way_ == Way::SecondName) fs::create_hard_link(target(), secondName());
    if (way_ == Way::LockedFolder) fs::permissions(data(), fs::perms::owner_read | fs::perms::owner_exec);
    originals_ = names();
    std::sort(originals_.begin(), originals_.end());
  }

  // The names in both folders.
  std::vector<std::string> names() const {
    std::vector<std::string> found;
    for (const std::string& folder : {data(), runtime()})
      for (const auto& entry : fs::directory_iterator(folder)) found.push_back(entry.path().string());
    return found;
  }

  // The save run under strace with these options, of the prepared files.
  ChildEnd saveUnderStrace(std::vector<std::string> options) const {
    std::vector<std::string> command{LOTTO_STRACE, "-qq"};
    command.insert(command.end(), options.begin(), options.end());
    command.insert(command.end(), {LOTTO_SAVE_ONCE, target(), kNew});
    return runProgram(command);
  }

  // The system calls of a whole save, with the paths of their descriptors.
  std::vector<Call> callsOfTheSave() {
    prepare();
    const std::string log = path("trace");
    EXPECT_EQ(saveUnderStrace({"-y", "-o", log}).output, "saved\n");
    static const std::regex call(R"(^([a-z0-9_]+)\()");
    std::map<std::string, int> seen;
    std::vector<Call> calls;
    int marks = 0;
    std::ifstream in(log);
    for (std::string line; std::getline(in, line);) {
      std::smatch match;
      if (!std::regex_search(line, match, call)) continue;
      const std::string name = match[1];
      const int number = ++seen[name];
      if (name == "getppid")
        ++marks;
      else if (marks == 1)
        calls.push_back({line, name, number});
    }
    fs::remove(log);
    EXPECT_GT(calls.size(), 10u) << "no save in the trace";
    return calls;
  }

  // After a save killed at `call`: the old or the new bytes whole, in the
  // file or in the backup that a load offers, and nothing else changed.
  void expectWholeAfterKillAt(const Call& call) {
    SCOPED_TRACE("killed at " + call.line);
    const std::string now = contentOf(target());
    const std::optional<std::string> offered = leftoverBackup(target());
    if (offered) {
      EXPECT_EQ(contentOf(*offered), kOld);
    } else {
      EXPECT_TRUE(now == kOld || now == kNew) << "torn, and no backup offered: " << now;
    }
    for (const auto& [name, bytes] : others_) EXPECT_EQ(contentOf(name), bytes) << name;
    if (way_ == Way::SecondName) {
      EXPECT_EQ(contentOf(secondName()), now);
    }
    for (const std::string& name : names()) {
      if (std::find(originals_.begin(), originals_.end(), name) == originals_.end()) {
        EXPECT_TRUE(savesOwn(fs::path(name).filename().string())) << "new beside: " << name;
      }
    }
    // The next save ends what the killed one left.
    writeFileSafely(target(), kNew);
    EXPECT_EQ(contentOf(target()), kNew);
    EXPECT_EQ(leftoverBackup(target()), std::nullopt);
    for (const std::string& name : names())
      EXPECT_EQ(fs::path(name).filename().string().find(".lotto-backup-"), std::string::npos) << "left: " << name;
  }

  void killAtEveryCall() {
    for (const Call& call : callsOfTheSave()) {
      prepare();
      const ChildEnd end =
          saveUnderStrace({"-o", "/dev/null", "-e", "trace=" + call.name, "-e",
                           "inject=" + call.name + ":signal=KILL:when=" + std::to_string(call.number)});
      EXPECT_TRUE(end.killedBy(SIGKILL)) << call.line << ": " << end.output;
      expectWholeAfterKillAt(call);
    }
  }

  // A signal to end the program at each call of a save in turn: SIGTERM,
  // SIGINT, SIGHUP, SIGTERM, ... The save ends whole, and then the signal
  // ends the program.
  void endAtEveryCall() {
    const int signals[] = {SIGTERM, SIGINT, SIGHUP};
    const std::vector<Call> calls = callsOfTheSave();
    for (std::size_t i = 0; i < calls.size(); ++i) {
      const Call& call = calls[i];
      const int signal = signals[i % 3];
      SCOPED_TRACE(std::string(sigabbrev_np(signal)) + " at " + call.line);
      prepare();
      const ChildEnd end = saveUnderStrace(
          {"-o", "/dev/null", "-e", "trace=" + call.name, "-e",
           "inject=" + call.name + ":signal=" + std::to_string(signal) + ":when=" + std::to_string(call.number)});
      EXPECT_TRUE(end.killedBy(signal)) << end.output;
      EXPECT_EQ(contentOf(target()), kNew);
      std::vector<std::string> now = names();
      std::sort(now.begin(), now.end());
      EXPECT_EQ(now, originals_);
    }
  }

  Way way_ = Way::Replaced;
  std::vector<std::pair<std::string, std::string>> others_;
  std::vector<std::string> originals_;

 private:
  std::optional<std::string> runtimeBefore_;
};

class StracedSaves : public StracedSave, public testing::WithParamInterface<SaveCase> {
 protected:
  void SetUp() override {
    way_ = GetParam().way;
    StracedSave::SetUp();
  }
};

TEST_P(StracedSaves, KilledAtAnyCallLeaveTheOldOrTheNewBytesWhole) { killAtEveryCall(); }

TEST_P(StracedSaves, ToldToEndAtAnyCallEndOnlyOnceTheNewBytesStand) { endAtEveryCall(); }

// The index of the first call from `from` on whose line matches `pattern`;
// the number of calls where none does.
std::size_t firstCall(const std::vector<Call>& calls, std::size_t from, const std::string& pattern) {
  const std::regex wanted(pattern);
  while (from < calls.size() && !std::regex_search(calls[from].line, wanted)) ++from;
  return from;
}

TEST_P(StracedSaves, PutTheirBytesAndNamesOnTheDiskBeforeTheyGoOn) {
  const std::vector<Call> calls = callsOfTheSave();
  const std::string folderSynced = "^fsync\\([0-9]+<" + data() + ">\\)";
  if (way_ == Way::Replaced) {
    // The new file synced before its rename, the folder after it.
    const std::size_t synced = firstCall(calls, 0, R"(^fsync\([0-9]+<.*/\.lotto-tmp-)");
    const std::size_t renamed = firstCall(calls, synced, "^rename.*\"" + target() + "\"\\)");
    const std::size_t named = firstCall(calls, renamed, folderSynced);
    EXPECT_LT(named, calls.size()) << "no fsync of the file, a rename after it and of the folder after that";
  } else {
    // The backup synced, named and its folder synced before the file is written.
    const std::size_t synced = firstCall(calls, 0, R"(^fsync\([0-9]+<.*/\.lotto-tmp-.*)");
    const std::size_t named = firstCall(calls, synced, R"(^rename.*/\.lotto-backup-)");
    const std::size_t folder = firstCall(calls, named, folderSynced);
    const std::size_t written = firstCall(calls, 0, "^write\\([0-9]+<" + target() + ">");
    EXPECT_LT(folder, written) << "the file written before its backup stood on the disk";
    EXPECT_LT(written, calls.size()) << "the file never written";
  }
}

TEST_F(StracedSave, ThatCannotPutTheOldBytesBackNamesWhereItLeftThem) {
  way_ = Way::SecondName;
  prepare();
  // The first write into the file fails, and so does the next one, which
  // puts the old bytes back.
  const ChildEnd end = saveUnderStrace(
      {"-o", "/dev/null", "-P", target(), "-e", "trace=write", "-e", "inject=write:error=EIO:when=1..2"});
  const std::string failed = "error " + std::to_string(EIO) + " ";
  ASSERT_TRUE(end.output.starts_with(failed)) << end.output;
  const std::string kept = end.output.substr(failed.size(), end.output.size() - failed.size() - 1);
  EXPECT_EQ(contentOf(kept), kOld);
  EXPECT_EQ(leftoverBackup(target()), std::nullopt) << "the file holds its old bytes yet";
}

TEST_F(StracedSave, WrittenInPlaceStandsThoughItsLastCloseFails) {
  way_ = Way::SecondName;
  prepare();
  const std::string log = path("trace");
  ASSERT_EQ(saveUnderStrace({"-o", log, "-P", target(), "-e", "trace=close"}).output, "saved\n");
  std::ifstream in(log);
  int closes = 0;
  for (std::string line; std::getline(in, line);) closes += line.starts_with("close(");
  ASSERT_GT(closes, 0);
  prepare();
  const ChildEnd end = saveUnderStrace({"-o", "/dev/null", "-P", target(), "-e", "trace=close", "-e",
                                        "inject=close:error=EIO:when=" + std::to_string(closes)});
  EXPECT_EQ(end.output, "saved\n");
  EXPECT_EQ(contentOf(target()), kNew);
  EXPECT_EQ(contentOf(secondName()), kNew);
  EXPECT_EQ(leftoverBackup(target()), std::nullopt);
}

INSTANTIATE_TEST_SUITE_P(Ways, StracedSaves,
                         testing::Values(SaveCase{"a new file renamed over the old one", Way::Replaced},
                                         SaveCase{"a file of two names, written in place", Way::SecondName}));

// A folder that the user may not write: the backup goes to the runtime folder.
class UnprivilegedStracedSaves : public StracedSaves {
 protected:
  void SetUp() override {
    requireUnprivileged();
    StracedSaves::SetUp();
  }
};

TEST_P(UnprivilegedStracedSaves, KilledAtAnyCallLeaveTheOldOrTheNewBytesWhole) { killAtEveryCall(); }

TEST_P(UnprivilegedStracedSaves, ToldToEndAtAnyCallEndOnlyOnceTheNewBytesStand) { endAtEveryCall(); }

INSTANTIATE_TEST_SUITE_P(Ways, UnprivilegedStracedSaves,
                         testing::Values(SaveCase{"a file in a folder the user may not write", Way::LockedFolder}));

}  // namespace
}  // namespace lotto
