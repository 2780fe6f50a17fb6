#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>

#include "scenario.h"

namespace lotto {
namespace {

// A fresh folder of the test's own, removed at its end.
class Folder {
 public:
  explicit Folder(const std::string& name)
      : path_(std::filesystem::temp_directory_path() / ("lotto-shell-" + name + "-" + std::to_string(::getpid()))) {
    std::filesystem::create_directories(path_);
  }
  ~Folder() { std::filesystem::remove_all(path_); }
  const std::filesystem::path& path() const { return path_; }
  void holdTitlePicture() const { std::ofstream(path_ / "lotto.bmp") << "BM"; }

 private:
  std::filesystem::path path_;
};

// The test works in another folder meanwhile, as a user who starts the
// program from anywhere.
class WorkingIn {
 public:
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
  WorkingIn in(work.path());
  ScriptedPrimitives io;
  io.setDataFolder(data.path().string());
  io.answer(1);
  Lotto lotto(io);
  EXPECT_EQ(lotto.run(), 0);
  EXPECT_EQ(lotto.X_PFAD, data.path().string());
  EXPECT_EQ(io.title(), "Lotto - Simulation - Teilsysteme - Version 3.1");
  EXPECT_TRUE(io.picturesShown().empty());
  EXPECT_EQ(io.pausedTicks(), 0);
  EXPECT_EQ(io.mouseShape(), 0);
  ASSERT_EQ(io.alerts().size(), 1u);
  const auto& hint = io.alerts()[0];
  EXPECT_EQ(hint.icon, 2);
  EXPECT_EQ(
      hint.text,
      " |       Bestimmen Sie bitte als erstes das System,| |   dann Laden Sie Ihre Tipzahlen oder geben Sie ein,| "
      "|              und schon kann das Spiel beginnen...");
  EXPECT_EQ(hint.defaultButton, 1);
  EXPECT_EQ(hint.buttons, " OK ");
  EXPECT_EQ(lotto.C_TON, 1);
  EXPECT_EQ(lotto.L_ANZAHL, 0);
  EXPECT_EQ(lotto.L_MENGE_SY_ZAHLEN, 0);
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
  EXPECT_EQ(io.picturesShown()[0], (data.path() / "lotto.bmp").string());
  EXPECT_GE(io.pausedTicks(), 30);  // at least 1650 ms before a click counts
  EXPECT_EQ(io.mouseShape(), 0);
  EXPECT_EQ(io.alerts().size(), 1u);
  EXPECT_TRUE(io.scriptDone());
}

TEST(StartUp, MenuHoldsSevenTitlesAndSixteenEntries) {
  ScriptedPrimitives io;
  io.answer(1);
  Lotto lotto(io);
  lotto.run();
  const MenuTexts expected = {" Datei ",
                              "  Tipzahlen speichern unter",
                              "  Tipzahlen laden ",
                              "  Ton ein/aus ",
                              "  Ende ",
                              "",
                              " Eingaben  ",
                              "  Neue Spieleranzahl ",
                              "  Zahlen eingeben ",
                              "",
                              " Los geht's  ",
                              "  Neues Spiel ",
                              "  Spiel fortsetzen ",
                              "",
                              " Vollsysteme ",
                              "  System wählen ",
                              "",
                              " Teilsysteme ",
                              "  System eingeben ",
                              "  System laden ",
                              "",
                              " Drucken ",
                              "  Daten ausdrucken",
                              "",
                              " Information ",
                              "  Gewinne ",
                              "  Chancenauswertung ",
                              "  Gezogene Lottozahlen ",
                              "  Lies mich ",
                              "",
                              ""};
  EXPECT_EQ(io.menu(), expected);
  EXPECT_EQ(lotto.X_ARRAY, expected);
  EXPECT_EQ(lotto.L_I, 0);
}

using MenuAtStart = Scenario;

struct Refusal {
  int entry;
  const char* text;
  const char* buttons;
};

TEST_F(MenuAtStart, RefusesWhatTheEmptyStateDoesNotAllow) {
  const Refusal refusals[] = {
      {kSaveTips, " |  Sie haben noch keine Datei mit Tippzahlen geladen,| |   oder noch keine Zahlen eingegeben!",
       "OK"},
      {kLoadTips,
       " |   Bitte erst ein Vollsystem bestimmen, oder ein Teilsystem laden,| |                           oder ein "
       "neues "
       "Teilsystem eingeben...",
       "Danke"},
      {kNewPlayers, " |   Bitte erst das System bestimmen..", "Danke"},
      {kEnterNumbers, " |   Bitte erst das System bestimmen..", "Danke"},
      {kNewGame, " |   Bitte erst das System bestimmen..", "Danke"},
      {kContinueGame, " |   Bitte erst das System bestimmen..", "Danke"},
  };
  for (const Refusal& refusal : refusals) {
    SCOPED_TRACE(refusal.entry);
    io.answer(1);
    lotto.P_AUSWAHL(refusal.entry);
    const auto alerts = io.takeAlerts();
    ASSERT_EQ(alerts.size(), 1u);
    EXPECT_EQ(alerts[0].icon, 1);
    EXPECT_EQ(alerts[0].text, refusal.text);
    EXPECT_EQ(alerts[0].defaultButton, 1);
    EXPECT_EQ(alerts[0].buttons, refusal.buttons);
    EXPECT_EQ(lotto.C_SYS_EINGABE + lotto.C_TIPZ_GELADEN + lotto.C_SPIEL_BEGONNEN + lotto.L_ANZAHL, 0);
  }
}

TEST_F(MenuAtStart, SoundToggledTwiceEndsOn) {
  io.answer(1);
  io.answer(1);
  lotto.P_AUSWAHL(kSound);
  EXPECT_EQ(lotto.C_TON, 0);
  lotto.P_AUSWAHL(kSound);
  EXPECT_EQ(lotto.C_TON, 1);
  const auto alerts = io.takeAlerts();
  ASSERT_EQ(alerts.size(), 2u);
  EXPECT_EQ(alerts[0].text, "  Ton ist aus !");
  EXPECT_EQ(alerts[0].buttons, "Schön");
  EXPECT_EQ(alerts[1].text, "  Ton ist an !");
  EXPECT_EQ(alerts[1].buttons, "Fein");
}

TEST_F(MenuAtStart, IndicesOfTitlesAndEmptyTextsDoNothing) {
  for (const int index : {0, 5, 6, 9, 10, 13, 14, 16, 17, 20, 21, 23, 24, 29, 30, 31, -1, 99}) {
    lotto.P_AUSWAHL(index);
    EXPECT_TRUE(io.alerts().empty()) << index;
  }
  EXPECT_EQ(lotto.C_TON, 1);
  EXPECT_EQ(io.canvas().foreground(), 0);
}

TEST(Menu, EndClosesTheWindowAndLeavesWithZero) {
  ScriptedPrimitives io;
  Lotto lotto(io);
  io.answer(1);
  io.choose(kEnd);
  EXPECT_EQ(lotto.run(), 0);
  EXPECT_TRUE(io.windowClosed());
}

TEST(Menu, ClosingTheWindowDuringAWaitEndsTheProgram) {
  ScriptedPrimitives io;
  Lotto lotto(io);
  io.answer(1);
  io.choose(kReadMe);
  io.closeByUser();
  EXPECT_EQ(lotto.run(), 0);
  EXPECT_TRUE(io.scriptDone());
}

TEST_F(MenuAtStart, ReadMeReplacesTheScreenUntilAClick) {
  io.key(kKeySpace);
  lotto.P_AUSWAHL(kReadMe);
  EXPECT_TRUE(io.scriptDone());
  const auto name = io.textAt(240, 110);
  ASSERT_TRUE(name);
  EXPECT_EQ(name->text, " Lotto - Kugelwind");
  EXPECT_EQ(name->foreground, kDarkRed);
  EXPECT_EQ(name->background, kLightGrey);
  EXPECT_NE(io.textAt(200, 140)->text.find("3.1"), std::string::npos);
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
