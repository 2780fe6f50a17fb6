/*
 * Runs the program from its start through its menu against scripted input and checks what the user
 * gets to see. The start-up tests call run() and need an answer queued for the opening hint; most
 * menu tests call P_AUSWAHL directly on the fixture's game. A table ties menu entries to their
 * texts and to the first sign of their action in a begun game, while further tests cover the empty
 * state, where entries refuse or do nothing. The last ones cover the ways the program ends and the
 * read-me screen.
 */
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>

#include "platform/cp1252_literal.h"
#include "scenario.h"

namespace lotto {
namespace {

// A fresh folder of the test's own, removed at its end.
class Folder {
 public:
  // The process id in the name keeps test programs that run at the same time out of each other's
  // folders.
  explicit Folder(const std::string& name)
      : path_(std::filesystem::temp_directory_path() / ("lotto-shell-" + name + "-" + std::to_string(::getpid()))) {
    std::filesystem::create_directories(path_);
  }
  ~Folder() { std::filesystem::remove_all(path_); }
  const std::filesystem::path& path() const { return path_; }
  // Two bytes are enough, since the tests look at which file is shown and not at its pixels. The
  // unnamed stream closes at the end of the statement, so the file is complete on return.
  void holdTitlePicture() const { std::ofstream(path_ / "lotto.bmp") << "BM"; }

 private:
  std::filesystem::path path_;
};

// The test works in another folder meanwhile, as a user who starts the
// program from anywhere.
class WorkingIn {
 public:
  // The old folder is stored by the initializer, before the body changes it. The working folder
  // belongs to the whole process, so the destructor has to restore it for the tests that follow.
  explicit WorkingIn(const std::filesystem::path& folder) : old_(std::filesystem::current_path()) {
    std::filesystem::current_path(folder);
  }
  ~WorkingIn() { std::filesystem::current_path(old_); }

 private:
  std::filesystem::path old_;
};

TEST(StartUp, WithoutTitlePictureShowsTheHintAtOnce) {
  // Only the data folder counts: a picture where the program is started is not its own.
  Folder data("data");
  Folder work("work");
  work.holdTitlePicture();
  // Declared after the folders and therefore destroyed before them: the process has left the work
  // folder by the time it is removed.
  WorkingIn in(work.path());
  ScriptedPrimitives io;
  io.setDataFolder(data.path().string());
  io.answer(1);
  Lotto lotto(io);
  // The script holds one answer and no menu choice; run is expected to come back with 0 all the
  // same.
  EXPECT_EQ(lotto.run(), 0);
  EXPECT_EQ(lotto.X_PFAD, data.path().string());
  EXPECT_EQ(io.title(), "Lotto - Simulation - Teilsysteme - Version 3.1");
  EXPECT_TRUE(io.picturesShown().empty());
  EXPECT_EQ(io.pausedTicks(), 0);
  EXPECT_EQ(io.mouseShape(), 0);
  EXPECT_EQ(io.alerts(), (std::vector<Alert>{{2,
                                              " |       Bestimmen Sie bitte als erstes das System,| |   dann Laden "
                                              "Sie Ihre Tipzahlen oder geben Sie ein,| |              und schon "
                                              "kann das Spiel beginnen...",
                                              1, " OK "}}));
  EXPECT_EQ(lotto.C_TON, 1);
  EXPECT_EQ(lotto.L_ANZAHL, 0);
  EXPECT_EQ(lotto.L_MENGE_SY_ZAHLEN, 0);
  // One sum checks four flags at once; with flags of 0 or 1 it is 0 just when none is set.
  EXPECT_EQ(lotto.C_SYS_EINGABE + lotto.C_VOLL_SYS + lotto.C_TIPZ_GELADEN + lotto.C_SPIEL_BEGONNEN, 0);
}

TEST(StartUp, TitlePictureOfTheDataFolderStaysUntilAClickThenTheHint) {
  Folder data("data");
  data.holdTitlePicture();
  Folder work("work");
  WorkingIn in(work.path());
  ScriptedPrimitives io;
  io.setDataFolder(data.path().string());
  io.click(100, 100);
  io.answer(1);
  Lotto lotto(io);
  EXPECT_EQ(lotto.run(), 0);
  ASSERT_EQ(io.picturesShown().size(), 1u);
  // The full path shows that the picture is looked up in the data folder, although the test works
  // in another one.
  EXPECT_EQ(io.picturesShown()[0], (data.path() / "lotto.bmp").string());
  // A tick counts as 55 ms here: 30 * 55 = 1650.
  EXPECT_GE(io.pausedTicks(), 30);  // at least 1650 ms before a click counts
  EXPECT_EQ(io.mouseShape(), 0);
  EXPECT_EQ(io.alerts().size(), 1u);
  EXPECT_TRUE(io.scriptDone());
}

TEST(StartUp, TheMenuBarShowsTheMenuTextsUpToTheirEnd) {
  ScriptedPrimitives io;
  io.answer(1);
  Lotto lotto(io);
  lotto.run();
  EXPECT_EQ(io.menu(), lotto.X_ARRAY);
  EXPECT_EQ(io.menu()[0], " Datei ");
  EXPECT_EQ(io.menu()[31], "");  // the end mark is not shown
}

// An entry, its text in the menu, the answers that lead its action to where
// it shows itself, and what it shows there: the start of a message box text,
// or of a text drawn at (x, y).
struct EntryAction {
  MenuEntry entry;
  const char* menuText;
  // Called right before the action, to queue the input for the questions that come ahead of the
  // expected text.
  void (*script)(ScriptedPrimitives& io);
  const char* shown;  // nothing: the program ends
  int x = -1;         // -1: a message box
  int y = -1;
};

// For actions that show themselves before they need any input.
void nothing(ScriptedPrimitives&) {}
void cancelTheDialog(ScriptedPrimitives& io) { io.chooseFile(""); }
// In a begun game the choice of another system is preceded by a question; button 1 lets it go on
// to the text in the table.
void answerNeu(ScriptedPrimitives& io) { io.answer(1); }
void clickTheFirstName(ScriptedPrimitives& io) { io.click(50, 35); }

// Only the last message box is compared, and only its beginning. An action that gets a further
// question in front needs a script that answers it, or the test sees that question instead.
const EntryAction kEntryActions[] = {
    {MenuEntry::kSaveTips, "  Tipzahlen speichern unter", cancelTheDialog, "Datei sichern wurde abgebrochen !"},
    {MenuEntry::kLoadTips, "  Tipzahlen laden ", cancelTheDialog, "Tipzahlen laden wurde abgebrochen !"},
    {MenuEntry::kSound, "  Ton ein/aus ", nothing, "  Ton ist aus !"},
    {MenuEntry::kEnd, "  Ende ", nothing, nullptr},
    {MenuEntry::kNewPlayers, "  Neue Spieleranzahl ", nothing, " |   Achtung!!!  Wenn Sie die Anzahl der Spieler"},
    {MenuEntry::kEnterNumbers, "  Zahlen eingeben ", nothing, " |   Möchten Sie wirklich neue Zahlen ?"_cp1252},
    {MenuEntry::kNewGame, "  Neues Spiel ", nothing, " |   Möchten Sie wirklich ein neues Spiel?"_cp1252},
    {MenuEntry::kContinueGame, "  Spiel fortsetzen ", nothing, " |         Möchten Sie die Ziehung der Woche"_cp1252},
    {MenuEntry::kChooseFullSystem, "  System wählen "_cp1252, answerNeu,
     " |         Wählen Sie bitte Ihr Vollsystem"_cp1252},
    {MenuEntry::kEnterSystem, "  System eingeben ", answerNeu, "Wieviel Tipzahlen hat das System?", 119, 96},
    {MenuEntry::kLoadSystem, "  System laden ", cancelTheDialog, "            System laden wurde abgebrochen !"},
    {MenuEntry::kPrint, "  Daten ausdrucken", nothing, " |  Achtung !!| |  Bitte den Drucker anschalten"},
    {MenuEntry::kWins, "  Gewinne ", clickTheFirstName, "  Welche Gewinne möchten Sie sehen ?"_cp1252},
    {MenuEntry::kOdds, "  Chancenauswertung ", clickTheFirstName, "Die Chancen stehen für einen"_cp1252, 170, 80},
    {MenuEntry::kDrawnNumbers, "  Gezogene Lottozahlen ", nothing, "49", 450, 175},
    {MenuEntry::kReadMe, "  Lies mich ", nothing, " Lotto - Kugelwind", 240, 110},
};

// A begun game of one player who has won a six, where every entry can act.
class MenuEntries : public Scenario, public testing::WithParamInterface<EntryAction> {
 protected:
  // Runs anew for each row of the table, so no action sees what another one changed.
  MenuEntries() {
    chooseFullSystem(6, 1);
    enterNumbers({"Anna"}, {{1, 2, 3, 4, 5, 6}});
    lotto.C_SPIEL_BEGONNEN = 1;
    lotto.L_ZIEHUNG = 1;
    // Count and history have to agree: player 1 has one six, and its entry 1 names draw 1.
    lotto.L_SECHS(1) = 1;
    lotto.L_SECHSER(1, 1) = 1;
    // Has to come last: it drops the alerts and texts of the preparation, so that what the test
    // finds stems from the action. The menu texts outlast it, as the test still reads them.
    io.clearRecords();
  }
};

TEST_P(MenuEntries, EachEntryShowsItsTextAndReachesItsAction) {
  const EntryAction& action = GetParam();
  EXPECT_EQ(io.menu()[static_cast<std::size_t>(menuIndex(action.entry))], action.menuText);
  action.script(io);
  // Both exceptions are normal ends here. An action that asks for more input than its script holds
  // throws ScriptError, and the entry that ends the program may leave by ProgramEnd; the checks
  // below then judge what was shown up to that point.
  try {
    lotto.P_AUSWAHL(action.entry);
  } catch (const ScriptError&) {
    // The action waits on beyond the script, having shown itself.
  } catch (const ProgramEnd&) {
  }
  if (action.shown == nullptr) {
    EXPECT_TRUE(io.windowClosed());
  } else if (action.x < 0) {
    // Stops the test here, because back() on an empty vector is undefined.
    ASSERT_FALSE(io.alerts().empty());
    EXPECT_TRUE(io.alerts().back().text.starts_with(action.shown)) << io.alerts().back().text;
  } else {
    EXPECT_TRUE(drawnAt(io, action.x, action.y).text.starts_with(action.shown));
  }
}

// With no name function given, the tests are numbered by table row from 0: a failure in /3
// concerns kEnd.
INSTANTIATE_TEST_SUITE_P(Table, MenuEntries, testing::ValuesIn(kEntryActions));

using MenuAtStart = Scenario;

struct Refusal {
  MenuEntry entry;
  Alert alert;
};

// Shared by four of the six refusals below; the two entries for tip files have texts of their own.
const Alert kFirstTheSystem{1, " |   Bitte erst das System bestimmen..", 1, "Danke"};

TEST_F(MenuAtStart, RefusesWhatTheEmptyStateDoesNotAllow) {
  const Refusal refusals[] = {
      {MenuEntry::kSaveTips,
       {1, " |  Sie haben noch keine Datei mit Tippzahlen geladen,| |   oder noch keine Zahlen eingegeben!", 1, "OK"}},
      {MenuEntry::kLoadTips,
       {1,
        " |   Bitte erst ein Vollsystem bestimmen, oder ein Teilsystem laden,| |                           oder ein "
        "neues Teilsystem eingeben...",
        1, "Danke"}},
      {MenuEntry::kNewPlayers, kFirstTheSystem},
      {MenuEntry::kEnterNumbers, kFirstTheSystem},
      {MenuEntry::kNewGame, kFirstTheSystem},
      {MenuEntry::kContinueGame, kFirstTheSystem},
  };
  // All six entries are tried on the same game, so each refusal must also leave the state empty
  // for the next one.
  for (const Refusal& refusal : refusals) {
    SCOPED_TRACE(menuIndex(refusal.entry));
    io.answer(1);
    lotto.P_AUSWAHL(refusal.entry);
    EXPECT_EQ(io.takeAlerts(), (std::vector<Alert>{refusal.alert}));
    EXPECT_EQ(lotto.C_SYS_EINGABE + lotto.C_TIPZ_GELADEN + lotto.C_SPIEL_BEGONNEN + lotto.L_ANZAHL, 0);
  }
}

TEST_F(MenuAtStart, SoundToggledTwiceEndsOn) {
  // One answer for each of the two message boxes, both queued before the first toggle.
  io.answer(1);
  io.answer(1);
  lotto.P_AUSWAHL(MenuEntry::kSound);
  EXPECT_EQ(lotto.C_TON, 0);
  lotto.P_AUSWAHL(MenuEntry::kSound);
  EXPECT_EQ(lotto.C_TON, 1);
  EXPECT_EQ(io.takeAlerts(),
            (std::vector<Alert>{{1, "  Ton ist aus !", 1, "Schön"_cp1252}, {1, "  Ton ist an !", 1, "Fein"}}));
}

TEST_F(MenuAtStart, IndicesOfTitlesAndEmptyTextsDoNothing) {
  // 31 is the end mark of the menu; 32, -1 and 99 lie outside its texts. No input is queued, so an
  // index that led to a wait would fail with a ScriptError.
  for (const int index : {0, 5, 6, 9, 10, 13, 14, 16, 17, 20, 21, 23, 24, 30, 31, 32, -1, 99}) {
    lotto.P_AUSWAHL(static_cast<MenuEntry>(index));
    EXPECT_TRUE(io.alerts().empty()) << index;
  }
  EXPECT_EQ(lotto.C_TON, 1);
  // Still the initial colour: no index has set one for drawing.
  EXPECT_EQ(io.canvas().foreground(), 0);
}

TEST(Menu, EndClosesTheWindowAndLeavesWithZero) {
  ScriptedPrimitives io;
  Lotto lotto(io);
  // Answers the opening hint; the menu choice is reached only after it.
  io.answer(1);
  io.choose(menuIndex(MenuEntry::kEnd));
  EXPECT_EQ(lotto.run(), 0);
  EXPECT_TRUE(io.windowClosed());
}

TEST(Menu, ClosingTheWindowDuringAWaitEndsTheProgram) {
  ScriptedPrimitives io;
  Lotto lotto(io);
  io.answer(1);
  io.choose(menuIndex(MenuEntry::kReadMe));
  // Queued behind the menu choice, so the window closes while the read-me waits for a key or
  // click. run still returns 0, and the used-up script proves that the wait was reached.
  io.closeByUser();
  EXPECT_EQ(lotto.run(), 0);
  EXPECT_TRUE(io.scriptDone());
}

TEST_F(MenuAtStart, ReadMeReplacesTheScreenUntilAClick) {
  // A key ends the wait just as a click does.
  io.key(kKeySpace);
  lotto.P_AUSWAHL(MenuEntry::kReadMe);
  EXPECT_TRUE(io.scriptDone());
  const auto name = drawnAt(io, 240, 110);
  EXPECT_EQ(name.text, " Lotto - Kugelwind");
  EXPECT_EQ(name.foreground, kDarkRed);
  EXPECT_EQ(name.background, kLightGrey);
  EXPECT_NE(drawnAt(io, 200, 140).text.find("3.1"), std::string::npos);
  // Each of these heights needs at least one dark blue text; its wording and x are left open.
  for (const int y : {180, 210, 240, 270}) {
    bool found = false;
    for (const auto& text : io.texts()) found = found || (text.y == y && text.foreground == kDarkBlue);
    EXPECT_TRUE(found) << y;
  }
  EXPECT_EQ(io.canvas().pixel(135, 90), kBlack);      // the window's outline
  EXPECT_EQ(io.canvas().pixel(140, 95), kLightGrey);  // its inside
  EXPECT_EQ(io.canvas().pixel(1, 1), kBlack);         // the frame
}

}  // namespace
}  // namespace lotto
