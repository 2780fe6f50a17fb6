// The files lotto-sim plays are read and checked as the window loads them:
// each fault refused with exit status 1 and the window's message in one
// line, naming the file; numbers on the command line that do not fit the
// system with status 2.
#include "cli/game_files.h"

#include <gtest/gtest.h>
#include <stdlib.h>
#include <sys/stat.h>

#include <filesystem>
#include <fstream>
#include <string>

#include "cli/refusal.h"
#include "platform/lines.h"
#include "systems/tip_format.h"

namespace lotto {
namespace {

namespace fs = std::filesystem;

// The numbers run on from `first`, so the arguments decide whether a line is playable: 7 numbers
// from 20 give 20 to 26, while 7 from 44 give 44 to 50 and pass the 49.
std::string tipLine(const char* name, int numbers, int first = 1) {
  std::vector<std::int32_t> tips;
  for (int m = 0; m < numbers; ++m) tips.push_back(first + m);
  return tipFileLine(name, tips);
}

class GameFiles : public ::testing::Test {
 protected:
  // mkdtemp writes the folder's name over the X's of `pattern`. On failure folder_ stays empty,
  // which SetUp reports, since a constructor cannot hold an ASSERT.
  GameFiles() {
    std::string pattern = (fs::temp_directory_path() / "lotto_sim_files_XXXXXX").string();
    if (::mkdtemp(pattern.data()) != nullptr) folder_ = pattern;
  }
  ~GameFiles() override { fs::remove_all(folder_); }
  void SetUp() override { ASSERT_FALSE(folder_.empty()); }

  // Written in binary, so that bytes such as 0xFC and 0xAC reach the file unchanged. The stream is
  // a temporary, closed at the end of its statement, so the file is complete before its path is
  // returned.
  std::string file(const std::string& name, const std::vector<std::string>& lines) const {
    const std::string path = (folder_ / name).string();
    std::ofstream(path, std::ios::binary) << joinLines(lines);
    return path;
  }
  // Names a file without creating it, for the expected messages and for files meant to be missing.
  std::string path(const std::string& name) const { return (folder_ / name).string(); }

  fs::path folder_;
};

SimulationOptions fullSystem(int numbers, const std::string& tips) {
  SimulationOptions options;
  options.fullNumbers = numbers;
  options.tipsFile = tips;
  return options;
}

TEST_F(GameFiles, PlayersComeFromTheFileAsTheWindowLoadsThem) {
  const GameSetup setup = gameSetupOf(fullSystem(7, file("tips.DAT", {tipLine("J\xFCrgen", 7), tipLine("Bo", 7, 20)})));
  EXPECT_EQ(setup.names, (std::vector<std::string>{"J\xFCrgen", "Bo"}));
  EXPECT_EQ(setup.tips, (std::vector<std::vector<int>>{{1, 2, 3, 4, 5, 6, 7}, {20, 21, 22, 23, 24, 25, 26}}));
  EXPECT_TRUE(setup.rows.empty());

  SimulationOptions partial;
  // The first line holds the count of numbers, each further line one row of six positions. The
  // literals are split after each \xAC because a hex escape takes in every hex digit that follows:
  // "\xAC2" would be one escape.
  partial.systemFile = file("system.TSY", {"8",
                                           "1\xAC"
                                           "2\xAC"
                                           "3\xAC"
                                           "4\xAC"
                                           "5\xAC"
                                           "6",
                                           "3\xAC"
                                           "4\xAC"
                                           "5\xAC"
                                           "6\xAC"
                                           "7\xAC"
                                           "8"});
  partial.tips.push_back({"Anna", {1, 2, 3, 4, 5, 6, 7, 8}, "Anna:1,2,3,4,5,6,7,8"});
  const GameSetup rows = gameSetupOf(partial);
  EXPECT_EQ(rows.rows, (std::vector<std::array<int, 6>>{{1, 2, 3, 4, 5, 6}, {3, 4, 5, 6, 7, 8}}));
  EXPECT_EQ(rows.names, std::vector<std::string>{"Anna"});
}

TEST_F(GameFiles, AFileThatCannotBePlayedIsRefusedWithTheWindowsMessage) {
  // Nothing writes to this FIFO, so a plain blocking open for reading would hang the test. It ends
  // because the refusal comes without waiting for data.
  const std::string fifo = path("pipe.DAT");
  ASSERT_EQ(::mkfifo(fifo.c_str(), 0600), 0);
  // One player more than the four a game takes; the empty file below has none and gets the same
  // message.
  const std::vector<std::string> five(5, tipLine("A", 7));
  const std::string players =
      "Fehler beim laden !!! Menge der Spieler, stimmen nicht überein !!! Bitte Tipzahlen für "
      "die richtige Anzahl der Spieler laden.";
  struct Fault {
    SimulationOptions options;
    std::string message;
  };
  // A row of six positions over 5 numbers has to repeat one, here the 1.
  SimulationOptions faultySystem;
  faultySystem.systemFile = file("five.TSY", {"5",
                                              "1\xAC"
                                              "2\xAC"
                                              "3\xAC"
                                              "4\xAC"
                                              "5\xAC"
                                              "1"});
  // No file of this name is made. Were the tips read before the system is checked, the message
  // would tell of a missing file instead.
  faultySystem.tipsFile = "never read";
  // The count check comes first: count.DAT ends with 8 numbers against a system of 7 and fails
  // there. fewer.DAT ends with 7 and passes it, so its first line of 6 is refused as invalid tip
  // numbers.
  const Fault faults[] = {
      {fullSystem(7, file("five.DAT", five)), path("five.DAT") + ": " + players},
      {fullSystem(7, file("empty.DAT", {})), path("empty.DAT") + ": " + players},
      // Only the last line's count is compared, as the window does.
      {fullSystem(7, file("count.DAT", {tipLine("A", 7), tipLine("B", 8)})),
       path("count.DAT") + ": Fehler beim laden !!! Menge der Tipzahlen, stimmt nicht mit der Menge der Systemzahlen "
                           "überein !!! Bitte neue Tipzahlen laden !!!"},
      {fullSystem(7, file("fewer.DAT", {tipLine("A", 6), tipLine("B", 7)})),
       path("fewer.DAT") + ": Fehler beim laden !!! Die Datei enthält ungültige Tipzahlen !!! Bitte neue Tipzahlen "
                           "laden !!!"},
      {fullSystem(7, file("fifty.DAT", {tipLine("A", 7, 44)})),
       path("fifty.DAT") + ": Fehler beim laden !!! Die Datei enthält ungültige Tipzahlen !!! Bitte neue Tipzahlen "
                           "laden !!!"},
      {faultySystem, path("five.TSY") + ": Fehler beim laden !!! Die Systemdatei ist fehlerhaft !!!"},
      {fullSystem(7, path("missing.DAT")),
       "Fehler Nr. 2 beim Lesen von " + path("missing.DAT") + ": Datei oder Verzeichnis nicht gefunden"},
      {fullSystem(7, folder_.string()), "Fehler Nr. 21 beim Lesen von " + folder_.string() + ": Ist ein Verzeichnis"},
      {fullSystem(7, fifo), "Fehler Nr. 22 beim Lesen von " + fifo + ": Ist keine reguläre Datei"},
  };
  for (const Fault& fault : faults) {
    SCOPED_TRACE(fault.message);
    try {
      gameSetupOf(fault.options);
      // Not fatal, so the remaining faults are still tried. An exception of another type than
      // Refusal would leave the loop and end the test.
      ADD_FAILURE() << "accepted";
    } catch (const Refusal& refusal) {
      EXPECT_EQ(refusal.status(), kFileFaultStatus);
      // The std::string on one side makes this a comparison of characters; two C strings, as in
      // the next test, need EXPECT_STREQ.
      EXPECT_EQ(refusal.what(), fault.message);
    }
  }
}

TEST_F(GameFiles, NumbersOfTheCommandLineMustFitTheSystemFile) {
  SimulationOptions options;
  options.systemFile = file("system.TSY", {"8",
                                           "1\xAC"
                                           "2\xAC"
                                           "3\xAC"
                                           "4\xAC"
                                           "5\xAC"
                                           "6"});
  // The third member is the argument as typed, which the message quotes.
  options.tips.push_back({"Anna", {1, 2, 3, 4, 5, 6, 7}, "Anna:1,2,3,4,5,6,7"});
  try {
    gameSetupOf(options);
    ADD_FAILURE() << "accepted";
  } catch (const Refusal& refusal) {
    // The same mismatch inside a tip number file gives kFileFaultStatus; here the mistake stands
    // on the command line.
    EXPECT_EQ(refusal.status(), kUsageStatus);
    EXPECT_STREQ(refusal.what(),
                 "Ungültiger Wert 'Anna:1,2,3,4,5,6,7' für '--tip': 7 Tipzahlen, das System hat 8 Zahlen.");
  }
}

}  // namespace
}  // namespace lotto
