/*
 * Checks how a lottery system, a set of rows of six positions, is typed, saved and loaded again.
 * Each test queues its typed text, box buttons and file names in the scripted `io` first and then
 * calls `P_AUSWAHL`, which uses them up in the order in which the program asks. What follows is
 * compared with `lotto`'s variables, the recorded alerts, the screen cells and the bytes on disk.
 * Derived fixtures add a folder without write permission and a game already under way on a loaded
 * system. One answer too many or too few shifts all later ones, so the queues must match the
 * dialogs exactly.
 */
#include <gtest/gtest.h>
#include <sys/stat.h>

#include "platform/cp1252_literal.h"
#include "platform/lines.h"
#include "platform/platform_error.h"
#include "systems/system_format.h"
#include "systems/tip_format.h"
#include "systems_support.h"
#include "unprivileged.h"

namespace lotto {
namespace {

namespace fs = std::filesystem;

constexpr const char* kDoubled = " |  Zahl ist Doppelt |  ";
constexpr const char* kRowRight = " | |   Zahlen in Ordnung ?";
constexpr const char* kFaulty = " |   Fehler beim laden !!!|   Die Systemdatei ist fehlerhaft !!!";
// The messages as far as the message field reaches: 35 cells from x 370.
const std::string kSaved = std::string("   Systemdatei ist abgespeichert !     ").substr(0, 35);
const std::string kLoaded = std::string("         System ist geladen !           ").substr(0, 35);
// Buttons count from 1 in the order of the box's button text, here "OK|nochmal".
constexpr int kOk = 1;
constexpr int kNochmal = 2;

// The helpers queue only what a smooth run needs. With no players set, the program asks for their
// number first, so a test either sets `L_ANZAHL` or queues that button before calling
// `typeSystem`.
class SystemFiles : public FileJourney {
 protected:
  // Types N, R and the rows, each answered "OK", into entry 18.
  void typeSystem(int numbers, const std::vector<std::vector<std::string>>& rows) {
    io.type(std::to_string(numbers));
    io.type(std::to_string(rows.size()));
    for (const auto& row : rows) {
      for (const std::string& place : row) io.type(place);
      io.answer(kOk);
    }
  }
  // `L_SYS_ZAHLEN` takes the place first and the row second, both from 1, while `RowPlaces` counts
  // from 0. Only the first `L_SYS_REIHEN` rows are copied, so anything stored beyond them does not
  // show here.
  std::vector<RowPlaces> rowsInMemory() const {
    std::vector<RowPlaces> rows;
    for (int row = 1; row <= lotto.L_SYS_REIHEN; ++row) {
      RowPlaces& places = rows.emplace_back();
      for (int place = 1; place <= kRowPlaces; ++place) places[place - 1] = lotto.L_SYS_ZAHLEN(place, row);
    }
    return rows;
  }
  // Entry 19 with the file chosen, then the buttons of the boxes that follow.
  void loadSystem(const std::string& chosen, std::initializer_list<int> buttons = {}) {
    // The buttons must be queued before the menu call, which runs the whole dialog. After a good
    // file the button is the number of players; after a refused one it closes the message.
    io.chooseFile(chosen);
    for (const int button : buttons) io.answer(button);
    lotto.P_AUSWAHL(MenuEntry::kLoadSystem);
  }
  // The system, its flags and the game, to see that nothing changed.
  auto systemState() const {
    // `make_tuple` stores copies, so a state taken before a load stays as it was and can be
    // compared with one taken afterwards.
    return std::make_tuple(lotto.L_MENGE_SY_ZAHLEN, lotto.L_SYS_REIHEN, lotto.L_SYS_ZAHLEN, lotto.C_SYS_EINGABE,
                           lotto.C_VOLL_SYS, lotto.C_TIPZ_GELADEN, lotto.L_ANZAHL, lotto.L_TIP_ZAHLEN, lotto.L_ZIEHUNG,
                           lotto.C_SPIEL_BEGONNEN);
  }
};

TEST_F(SystemFiles, ATypedSystemIsCheckedSavedAndLoadedAgain) {
  io.answer(2);  // no players yet: two of them
  io.type("8");
  io.type("3");
  // Row 1: the second 3 is doubled and asked again.
  for (const char* place : {"1", "2", "3", "3"}) io.type(place);
  // This box has a single button, so 1 means "ask again" here, unlike in the box that ends a row.
  // Only the doubled place is repeated: 1, 2, 3 stay and 4, 5, 6 complete the row.
  io.answer(1);  // "Nochmal"
  for (const char* place : {"4", "5", "6"}) io.type(place);
  io.answer(kOk);
  // Row 2: typed, then "nochmal" and typed anew.
  for (const char* place : {"3", "4", "5", "6", "7", "8"}) io.type(place);
  io.answer(kNochmal);
  for (const char* place : {"2", "4", "6", "8", "1", "3"}) io.type(place);
  io.answer(kOk);
  // Row 3: above N, 0 and text asked again silently; blanks, letters and decimals read.
  for (const char* place : {"9", "0", "x", " 7", "8x", "5.9", "6", "1", "2"}) io.type(place);
  // Of the nine answers 9, 0 and x are refused, which leaves exactly six: " 7" gives 7, "8x" gives
  // 8, "5.9" gives 5, then 6, 1 and 2.
  io.answer(kOk);
  io.chooseFile(path("mein"));
  lotto.P_AUSWAHL(MenuEntry::kEnterSystem);

  EXPECT_TRUE(io.scriptDone());
  const Alert players{2, " |      Wieviel Spieler möchten Ihr Glück versuchen ( 1  -  4 )| "_cp1252, 0,
                      " 1 | 2 | 3 | 4 "};
  const Alert doubled{2, kDoubled, 0, "Nochmal"};
  const Alert rowRight{2, kRowRight, 1, "OK|nochmal"};
  // Four row boxes for three rows: one each for rows 1 and 3, two for row 2, which was rejected
  // once. The refused 9, 0 and x add no box.
  EXPECT_EQ(io.alerts(), (std::vector<Alert>{players, doubled, rowRight, rowRight, rowRight, rowRight}));
  const std::vector<RowPlaces> typed{{1, 2, 3, 4, 5, 6}, {2, 4, 6, 8, 1, 3}, {7, 8, 5, 6, 1, 2}};
  EXPECT_EQ(lotto.L_MENGE_SY_ZAHLEN, 8);
  EXPECT_EQ(rowsInMemory(), typed);
  EXPECT_EQ(lotto.C_SYS_EINGABE, 1);
  EXPECT_EQ(lotto.C_VOLL_SYS, 0);
  EXPECT_EQ(lotto.C_TIPZ_GELADEN, 0);
  // The tip table gets one row per player and one column per number of the system, here 2 by 8.
  EXPECT_EQ(lotto.L_TIP_ZAHLEN.rows(), 2);
  EXPECT_EQ(lotto.L_TIP_ZAHLEN.columns(), 8);

  // The screen: the last heading, a place asked again shows only its last answer, the status line.
  EXPECT_EQ(io.screenText(119, 96, 56), "Bitte geben Sie die 6 Zahlen der 3.ten System-Reihe ein.");
  EXPECT_EQ(io.screenText(161, 160, 24), "1. Zahl eingeben ?  7   ");
  EXPECT_EQ(io.screenText(119, 128, 35), "Wieviel Tipreihen hat das System?3 ");
  EXPECT_EQ(drawnAt(io, 30, 401).text, "System:  8 Zahlen   /   3 Reihen  /  2 Spieler        ");
  EXPECT_EQ(drawnAt(io, 370, 8).text, kSaved);
  EXPECT_EQ(drawnAt(io, 370, 8).foreground, kDarkRed);

  ASSERT_EQ(io.fileRequests().size(), 1u);
  EXPECT_EQ(io.fileRequests()[0].mask, "*.TSY");
  EXPECT_EQ(io.fileRequests()[0].defaultName, "");
  // The first line is N and each further line one row; the number of rows is not written. The
  // numbers are stored as read, so the typed "5.9" appears as "5".
  EXPECT_EQ(bytesOf(path("mein.TSY")), "8\r\n" + joined({"1", "2", "3", "4", "5", "6"}) + "\r\n" +
                                           joined({"2", "4", "6", "8", "1", "3"}) + "\r\n" +
                                           joined({"7", "8", "5", "6", "1", "2"}) + "\r\n");
  EXPECT_EQ(lotto.X_S_YS_DATEI(4), joined({"7", "8", "5", "6", "1", "2"}));

  // Another system chosen meanwhile, then the file loaded for three players.
  chooseFullSystem(13, 1);
  io.clearRecords();
  // Loading asks for the players again although two are already set, and button 3 replaces them.
  loadSystem(path("mein.TSY"), {3});
  EXPECT_EQ(lotto.L_MENGE_SY_ZAHLEN, 8);
  EXPECT_EQ(lotto.L_SYS_REIHEN, 3);
  EXPECT_EQ(rowsInMemory(), typed);
  EXPECT_EQ(lotto.C_SYS_EINGABE, 1);
  EXPECT_EQ(lotto.C_VOLL_SYS, 0);
  EXPECT_EQ(lotto.L_ANZAHL, 3);
  EXPECT_EQ(lotto.L_TIP_ZAHLEN.rows(), 3);
  EXPECT_EQ(lotto.L_TIP_ZAHLEN.columns(), 8);
  // This status line ends in fewer blanks than the one after typing, so the two expected texts
  // cannot be shared.
  EXPECT_EQ(drawnAt(io, 30, 401).text, "System:  8 Zahlen   /   3 Reihen  /  3 Spieler      ");
  // Still to be seen on the game screen.
  EXPECT_EQ(io.screenText(370, 8, 35), kLoaded);
}

// N must lie in 6 to 48 and R in 1 to 999. Each refused value sits right beside a limit, and if
// one were accepted, the following answers would land in the wrong questions.
TEST_F(SystemFiles, NAndROutsideTheirRangesAreAskedAgain) {
  lotto.L_ANZAHL = 1;
  io.type("5");   // a row needs six different positions
  io.type("49");  // a tip file holds at most 48
  io.type("48");
  io.type("0");     // no row
  io.type("1000");  // a system file holds at most 999 rows
  io.type("1");
  // The six highest positions show that a place may go up to N itself.
  for (const char* place : {"48", "47", "46", "45", "44", "43"}) io.type(place);
  io.answer(kOk);
  // An empty name stands for a cancelled dialog; the next answer closes the message about it.
  io.chooseFile("");
  io.answer(1);
  lotto.P_AUSWAHL(MenuEntry::kEnterSystem);
  EXPECT_TRUE(io.scriptDone());
  EXPECT_EQ(lotto.L_MENGE_SY_ZAHLEN, 48);
  EXPECT_EQ(lotto.L_SYS_REIHEN, 1);
  EXPECT_EQ(rowsInMemory(), (std::vector<RowPlaces>{{48, 47, 46, 45, 44, 43}}));
  EXPECT_EQ(io.screenText(119, 96, 37), "Bitte geben Sie die 6 Zahlen der 1.te");
  // The blanks after the 1 show that the refused "1000" was wiped from the screen.
  EXPECT_EQ(io.screenText(119, 128, 40), "Wieviel Tipreihen hat das System?1      ");
}

TEST_F(SystemFiles, ACancelledSaveKeepsTheTypedSystem) {
  lotto.L_ANZAHL = 1;
  typeSystem(6, {{"6", "5", "4", "3", "2", "1"}});
  io.chooseFile("");
  io.answer(1);
  lotto.P_AUSWAHL(MenuEntry::kEnterSystem);
  ASSERT_FALSE(io.alerts().empty());
  EXPECT_EQ(io.alerts().back(), (Alert{1, "Datei sichern wurde abgebrochen !", 1, "OK"}));
  EXPECT_EQ(lotto.C_SYS_EINGABE, 1);
  EXPECT_EQ(rowsInMemory(), (std::vector<RowPlaces>{{6, 5, 4, 3, 2, 1}}));
  // An empty folder shows that cancelling leaves no file of any name behind.
  EXPECT_EQ(std::distance(fs::directory_iterator(folder()), fs::directory_iterator()), 0);
}

// `fault` is the trace text, naming the mistake that a failing case would reveal.
struct Extension {
  const char* fault;
  const char* typed;
  const char* written;
};

// The last three letters decide, without regard to case or to a dot. So "eins" becomes "eins.TSY",
// while "DREITSY" already ends in them and is written under that very name.
TEST_F(SystemFiles, TsyIsAddedUnlessTheNameEndsInItInAnyCase) {
  const Extension cases[] = {
      {"no extension added", "eins", "eins.TSY"},
      {"a second extension added", "zwei.TSY", "zwei.TSY"},
      {"the three letters without a dot not taken as the end", "DREITSY", "DREITSY"},
      {"a second extension added to an ending in lower case", "vier.tsy", "vier.tsy"},
      {"a second extension added to an ending in mixed case", "fuenf.Tsy", "fuenf.Tsy"},
  };
  lotto.L_ANZAHL = 1;
  for (const Extension& extension : cases) {
    SCOPED_TRACE(extension.fault);
    typeSystem(6, {{"1", "2", "3", "4", "5", "6"}});
    io.chooseFile(path(extension.typed));
    lotto.P_AUSWAHL(MenuEntry::kEnterSystem);
    EXPECT_EQ(bytesOf(path(extension.written)), "6\r\n" + joined({"1", "2", "3", "4", "5", "6"}) + "\r\n");
  }
  // Five different names must give five files; a sixth would mean that a save also wrote under a
  // second name.
  EXPECT_EQ(std::distance(fs::directory_iterator(folder()), fs::directory_iterator()), 5);
}

// A save the permissions refuse a user: the stop-icon message, the typed
// system kept, the old file too.
class UnprivilegedSystemSaves : public SystemFiles {
 protected:
  void SetUp() override {
    // This comes before the rest of the setup because permission bits do not hold back root, for
    // whom the refused save would succeed.
    requireUnprivileged();
    SystemFiles::SetUp();
  }
};

TEST_F(UnprivilegedSystemSaves, AFolderWithoutWritePermissionTakesNoNewFileAndKeepsTheTypedSystem) {
  // Read and execute still let the program look into the folder and open its files, but no entry
  // can be created, renamed or removed.
  fs::permissions(folder(), fs::perms::owner_read | fs::perms::owner_exec);
  lotto.L_ANZAHL = 1;
  typeSystem(7, {{"7", "6", "5", "4", "3", "2"}});
  io.chooseFile(path("neu.TSY"));
  io.answer(1);
  lotto.P_AUSWAHL(MenuEntry::kEnterSystem);
  // Write permission returns before the checks, because a failing ASSERT leaves the test at once
  // and a folder without it cannot be emptied.
  fs::permissions(folder(), fs::perms::owner_all);
  ASSERT_FALSE(io.alerts().empty());
  // 13 is EACCES on Linux, and the message names the file without its folder.
  EXPECT_EQ(io.alerts().back(),
            (Alert{3, " |   Fehler Nr. 13 beim Schreiben von|   neu.TSY: Keine Berechtigung", 1, "OK"}));
  EXPECT_FALSE(fs::exists(path("neu.TSY")));
  EXPECT_EQ(lotto.C_SYS_EINGABE, 1);
  EXPECT_EQ(lotto.L_MENGE_SY_ZAHLEN, 7);
  EXPECT_EQ(rowsInMemory(), (std::vector<RowPlaces>{{7, 6, 5, 4, 3, 2}}));
  EXPECT_NE(io.screenText(370, 8, 35), kSaved);
}

// Writing into an existing file needs permission on the file, not on its folder. A save that
// relied on a temporary file in the same folder and a rename would fail here.
TEST_F(UnprivilegedSystemSaves, AFolderWithoutWritePermissionStillSavesOverAFileTheUserMayWrite) {
  writeBytes(path("alt.TSY"), "alt\r\n");
  fs::permissions(folder(), fs::perms::owner_read | fs::perms::owner_exec);
  lotto.L_ANZAHL = 1;
  typeSystem(7, {{"7", "6", "5", "4", "3", "2"}});
  io.chooseFile(path("alt.TSY"));
  lotto.P_AUSWAHL(MenuEntry::kEnterSystem);
  fs::permissions(folder(), fs::perms::owner_all);
  EXPECT_TRUE(io.scriptDone());
  for (const Alert& alert : io.alerts()) EXPECT_NE(alert.icon, 3) << alert.text;
  EXPECT_EQ(bytesOf(path("alt.TSY")), joinLines(systemFileLines({7, {{7, 6, 5, 4, 3, 2}}})));
  EXPECT_EQ(io.screenText(370, 8, 35), kSaved);
}

// A playable system loaded from a file, to see what a failed load keeps.
class SystemLoading : public SystemFiles {
 protected:
  // The draw count and the started flag are set after the load, since loading resets both to 0.
  // Clearing the records leaves each test with its own alerts only.
  SystemLoading() {
    writeBytes(path("gut.TSY"), joinLines(systemFileLines({10, {{1, 2, 3, 4, 5, 6}, {5, 6, 7, 8, 9, 10}}})));
    loadSystem(path("gut.TSY"), {2});
    lotto.L_ZIEHUNG = 52;
    lotto.C_SPIEL_BEGONNEN = 1;
    io.clearRecords();
  }
};

// Guards the tests below: had the fixture's load failed, "nothing changed" would hold there
// without proving anything.
TEST_F(SystemLoading, ThePlayableFileIsInForce) {
  EXPECT_EQ(lotto.L_MENGE_SY_ZAHLEN, 10);
  EXPECT_EQ(rowsInMemory(), (std::vector<RowPlaces>{{1, 2, 3, 4, 5, 6}, {5, 6, 7, 8, 9, 10}}));
  EXPECT_EQ(lotto.L_ANZAHL, 2);
}

TEST_F(SystemLoading, FilesWithoutAPlayableSystemAreRefusedAndChangeNothing) {
  struct Faulty {
    const char* fault;
    std::string content;
  };
  // The row itself is valid, so in the cases that use it only the line for N can cause the
  // refusal. 5 and 49 lie just outside the range 6 to 48.
  const std::string row = joined({"1", "2", "3", "4", "5", "6"}) + "\r\n";
  const Faulty cases[] = {
      {"an empty file taken", ""},
      {"N without a row taken", "8\r\n"},
      {"five numbers taken", "5\r\n" + row},
      {"49 numbers taken", "49\r\n" + row},
      {"no number for N taken", "acht\r\n" + row},
  };
  const auto before = systemState();
  for (const Faulty& faulty : cases) {
    SCOPED_TRACE(faulty.fault);
    writeBytes(path("falsch.TSY"), faulty.content);
    // One button is enough, because a faulty file is refused before the players are asked for.
    loadSystem(path("falsch.TSY"), {1});
    EXPECT_EQ(io.alerts(), (std::vector<Alert>{{2, kFaulty, 1, " OK"}}));
    EXPECT_EQ(systemState(), before);
    io.clearRecords();
  }
}

TEST_F(SystemLoading, ACancelledDialogOrAMissingFileKeepsTheSystem) {
  const auto before = systemState();
  loadSystem("", {1});
  EXPECT_EQ(io.alerts(), (std::vector<Alert>{{1, "            System laden wurde abgebrochen !", 1, "OK"}}));
  io.clearRecords();
  // No button is queued: unlike a cancelled dialog, a missing file is passed over without a
  // message.
  loadSystem(path("fehlt.TSY"));
  EXPECT_TRUE(io.alerts().empty());
  EXPECT_EQ(systemState(), before);
}

TEST_F(SystemLoading, AFileThatCannotBeReadKeepsTheSystem) {
  const auto before = systemState();
  // Address 0 is not mapped, so the file opens but its first read gives EIO, number 5. It also
  // counts as a regular file, which takes it past the refusal tested next.
  loadSystem("/proc/self/mem", {1});  // reading at its start fails
  EXPECT_EQ(io.alerts(),
            (std::vector<Alert>{{3, " |   Fehler Nr. 5 beim Lesen von|   mem: " + germanReason(EIO), 1, "OK"}}));
  EXPECT_EQ(systemState(), before);
}

TEST_F(SystemLoading, APipeOrADeviceInPlaceOfTheFileIsRefusedAndKeepsTheSystem) {
  ASSERT_EQ(::mkfifo(path("ROHR.TSY").c_str(), 0644), 0);
  // Opening a pipe for reading can wait forever for a writer, and /dev/zero has no end. Both must
  // be refused by their file type, with number 22, EINVAL, instead of being read through.
  const std::pair<std::string, std::string> cases[] = {{path("ROHR.TSY"), "ROHR.TSY"}, {"/dev/zero", "zero"}};
  const auto before = systemState();
  for (const auto& [chosen, shown] : cases) {
    SCOPED_TRACE(chosen);
    loadSystem(chosen, {1});
    EXPECT_EQ(
        io.alerts(),
        (std::vector<Alert>{
            {3, " |   Fehler Nr. 22 beim Lesen von|   " + shown + ": Ist keine reguläre Datei"_cp1252, 1, "OK"}}));
    EXPECT_EQ(systemState(), before);
    io.clearRecords();
  }
}

TEST_F(SystemLoading, LoadingClearsTipNumbersAndTheGame) {
  lotto.C_TIPZ_GELADEN = 1;
  // A mark in the old table: after loading, the table has four rows, one per player, and this
  // place must be 0 again.
  lotto.L_TIP_ZAHLEN(1, 1) = 9;
  loadSystem(path("gut.TSY"), {4});
  EXPECT_EQ(lotto.C_TIPZ_GELADEN, 0);
  EXPECT_EQ(lotto.L_TIP_ZAHLEN.rows(), 4);
  EXPECT_EQ(lotto.L_TIP_ZAHLEN(1, 1), 0);
  EXPECT_EQ(lotto.L_ZIEHUNG, 0);
  EXPECT_EQ(lotto.C_SPIEL_BEGONNEN, 0);
}

TEST_F(SystemLoading, ALongFileLoadsItsFirst999RowsAndOddRowsAsStored) {
  // Lines ending in a bare line feed are accepted too. Row 1 has five fields, one of them empty,
  // and row 2 has three.
  std::string content = "12\n" + joined({" 7", "07", "7x", "", "13"}) + "\n" + joined({"1", "2", "3"}) + "\n";
  for (int row = 3; row <= 1200; ++row)
    content += joined({std::to_string(row % 12 + 1), "1", "2", "3", "4", "5"}) + "\n";
  writeBytes(path("lang.TSY"), content);
  loadSystem(path("lang.TSY"), {1});
  EXPECT_EQ(lotto.L_MENGE_SY_ZAHLEN, 12);
  EXPECT_EQ(lotto.L_SYS_REIHEN, 999);
  // Row r starts with r % 12 + 1. For row 999 that is 3 + 1 = 4, so the rows kept are the first
  // 999 and not the last.
  EXPECT_EQ(lotto.L_SYS_ZAHLEN(1, 999), 999 % 12 + 1);
  const std::vector<RowPlaces> rows = rowsInMemory();
  // Blanks, leading zeros and trailing letters still give 7, while the empty fourth field and the
  // absent sixth both become 0.
  EXPECT_EQ(rows[0], (RowPlaces{7, 7, 7, 0, 13, 0}));  // 13 lies above N and is kept
  EXPECT_EQ(rows[1], (RowPlaces{1, 2, 3, 0, 0, 0}));
  // The text of a place is kept as it stood in the file, beside the number read from it.
  EXPECT_EQ(lotto.X_SYS_ZAHLEN(1, 1), " 7");
}

using FileDialogs = Scenario;

// The dialog's button reads "Speichern" only where a file is written.
TEST_F(FileDialogs, SayWhetherTheyLoadOrSave) {
  const std::pair<void (Lotto::*)(), FileUse> cases[] = {
      {&Lotto::P_SYS_SPEICHERN, FileUse::Save},
      {&Lotto::P_SYSTEM_LADEN, FileUse::Load},
      {&Lotto::P_DAT_SICHERN, FileUse::Save},
      {&Lotto::P_TIPZAHLEN_LADEN, FileUse::Load},
  };
  for (const auto& [procedure, use] : cases) {
    io.chooseFile("");
    io.answer(1);  // the message of the cancelled dialog
    (lotto.*procedure)();
    ASSERT_EQ(io.fileRequests().size(), 1u);
    EXPECT_EQ(io.fileRequests()[0].use, use);
    // Without this the requests of earlier rounds would add up and the check for exactly one would
    // fail.
    io.clearRecords();
  }
}

TEST_F(SystemFiles, ATypedSystemSavedAndLoadedAgainPlaysEveryRowForEveryPlayer) {
  lotto.L_ANZAHL = 2;
  typeSystem(8, {{"1", "2", "3", "4", "5", "6"}, {"2", "4", "6", "8", "1", "3"}, {"7", "8", "5", "6", "1", "2"}});
  io.chooseFile(path("spiel"));
  lotto.P_AUSWAHL(MenuEntry::kEnterSystem);
  loadSystem(path("spiel.TSY"), {2});
  // Each player has eight numbers, one per position of the system: position 1 means 10 for the
  // first player and 20 for the second, position 8 means 17 and 27.
  writeBytes(path("tips.DAT"), joinLines({tipFileLine("Eins", {10, 11, 12, 13, 14, 15, 16, 17}),
                                          tipFileLine("Zwei", {20, 21, 22, 23, 24, 25, 26, 27})}));
  io.chooseFile(path("tips.DAT"));
  lotto.P_AUSWAHL(MenuEntry::kLoadTips);
  ASSERT_EQ(lotto.C_TIPZ_GELADEN, 1);
  io.clearRecords();

  io.answer(1);  // "Eingabe": the week's numbers typed
  // 10, 11 and 16 are the first player's positions 1, 2 and 7; 20, 21 and 22 are the second
  // player's positions 1, 2 and 3.
  for (const char* number : {"10", "11", "16", "20", "21", "22", "17", "0"}) io.type(number);
  io.answer(5);  // "Eingabe" of the period
  io.type("3");
  io.answer(2);  // "Schnell"
  lotto.P_AUSWAHL(MenuEntry::kNewGame);
  EXPECT_TRUE(io.scriptDone());

  // Player 1: only row 3 (16, 17, 14, 15, 10, 11) has three hits, and it
  // holds the bonus number 17. Player 2: rows 1 and 2 have three hits each.
  EXPECT_EQ(lotto.L_ZIEHUNG, 3);
  EXPECT_EQ(lotto.L_DREI(1), 0);
  EXPECT_EQ(lotto.L_DREIZ(1), 3);
  EXPECT_EQ(lotto.D_GEWINN(1), 3 * 70.0);
  // Two winning rows in each of the three draws, all with the same typed numbers, make 6.
  EXPECT_EQ(lotto.L_DREI(2), 6);
  EXPECT_EQ(lotto.L_DREIZ(2), 0);
  EXPECT_EQ(lotto.D_GEWINN(2), 6 * 10.0);
  EXPECT_EQ(lotto.L_VIER(1) + lotto.L_VIER(2), 0);
  EXPECT_EQ(lotto.D_KOSTEN(1), 3 * 3 * 1.25);  // three rows a draw
  // The balance is win less stake: 6 * 10 = 60, less 3 rows * 3 draws * 1.25 = 11.25, leaves
  // 48.75.
  EXPECT_EQ(lotto.D_SALDO(2), 60 - 11.25);
}

}  // namespace
}  // namespace lotto
