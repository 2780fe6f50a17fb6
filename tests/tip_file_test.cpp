/*
 * Saves and loads tip files through a scripted game and checks the bytes on disk, the message
 * boxes, the screen and the game's own fields. TipFiles sets up a two-player game already under
 * way; its helpers queue the file name and the box answers before they trigger the menu entry, as
 * the dialogs take them while it runs. A load that succeeds or is refused for its content resets
 * the played game, while cancelled, missing and unreadable files must leave tipState() as it was.
 * The derived fixtures cover system errors, told with icon 3, and permissions.
 */
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <csignal>
#include <functional>
#include <tuple>

#include "child_process.h"
#include "platform/cp1252_literal.h"
#include "platform/files.h"
#include "platform/lines.h"
#include "systems/system_format.h"
#include "systems/tip_format.h"
#include "systems_support.h"
#include "unprivileged.h"

namespace lotto {
namespace {

namespace fs = std::filesystem;

// Adjacent literals are joined before the suffix applies, so one _cp1252 on any piece covers the
// whole text, umlauts included.
constexpr const char* kWrongPlayers =
    " |   Fehler beim laden !!!|   Menge der Spieler, stimmen nicht überein !!!|   Bitte Tipzahlen für die "_cp1252
    "richtige Anzahl der Spieler laden.";
constexpr const char* kWrongCount =
    " |   Fehler beim laden !!!|   Menge der Tipzahlen, stimmt nicht|   mit der Menge der Systemzahlen "
    "überein !!!|   Bitte neue Tipzahlen laden !!!"_cp1252;
constexpr const char* kInvalid =
    " |   Fehler beim laden !!!|   Die Datei enthält ungültige Tipzahlen !!!|   Bitte neue Tipzahlen laden !!!"_cp1252;
// As far as the message field reaches: 35 cells from x 370.
const std::string kLoaded = std::string("      Tipzahlen sind geladen !         ").substr(0, 35);
// Padded to 35 cells like kLoaded, so it can also be compared with screenText(370, 8, 35).
constexpr const char* kSaved = "   Datei ist abgespeichert !       ";

// A player's line with the numbers 1 to count.
std::string tipLine(const std::string& name, int count) {
  std::vector<std::int32_t> numbers;
  // The numbers are distinct and ascending, so a count of 6 gives a valid tip for a system of 6. A
  // count above 49 deliberately runs past the numbers a draw can hit.
  for (int number = 1; number <= count; ++number) numbers.push_back(number);
  return tipFileLine(name, numbers);
}

// Two players on a full system of 6 with typed numbers, and a game begun.
class TipFiles : public FileJourney {
 protected:
  TipFiles() {
    chooseFullSystem(6, 2);
    enterNumbers({"Anna", "Bernd"}, {{1, 2, 3, 4, 5, 6}, {7, 8, 9, 10, 11, 12}});
    beginGame();
    // The setup leaves its own records behind. Dropping them lets a test expect exactly the alerts
    // and file requests that it causes itself.
    io.clearRecords();
  }

  // What a game has played, which a load resets.
  void beginGame() {
    // The values only have to differ from zero, since gameReset() recognises a reset by all four
    // fields being 0. A load resets them, so a test that loads repeatedly must call this before
    // each load.
    lotto.L_ZIEHUNG = 52;
    lotto.C_SPIEL_BEGONNEN = 1;
    lotto.L_DREI(1) = 3;
    lotto.D_GEWINN(1) = 30;
  }
  bool gameReset() const {
    return lotto.L_ZIEHUNG == 0 && lotto.C_SPIEL_BEGONNEN == 0 && lotto.L_DREI(1) == 0 && lotto.D_GEWINN(1) == 0;
  }

  // Players, tip numbers and results, to see that nothing changed.
  auto tipState() const {
    // make_tuple stores values and not references, so a state taken before an action can be
    // compared with one taken after it.
    return std::make_tuple(lotto.L_ANZAHL, lotto.X_NAME, lotto.L_TIP_ZAHLEN, lotto.X_TIP_ZAHLEN, lotto.C_TIPZ_GELADEN,
                           lotto.L_ZIEHUNG, lotto.C_SPIEL_BEGONNEN, lotto.L_DREI, lotto.D_GEWINN);
  }

  // The dialog answered with `chosen`, then `boxes` message boxes with their first button.
  void save(const std::string& chosen, int boxes = 0) { choose(MenuEntry::kSaveTips, chosen, boxes); }
  void load(const std::string& chosen, int boxes = 0) { choose(MenuEntry::kLoadTips, chosen, boxes); }
  void choose(MenuEntry entry, const std::string& chosen, int boxes) {
    // The script must be complete before P_AUSWAHL runs, because the menu entry opens the dialog
    // and the boxes within that one call. The order of the answers is the order in which the boxes
    // appear.
    io.chooseFile(chosen);
    for (int box = 0; box < boxes; ++box) io.answer(1);
    lotto.P_AUSWAHL(entry);
  }
  void expectOnlyAlert(int icon, const std::string& text, int defaultButton, const std::string& buttons) {
    // Comparing the whole list makes a missing alert fail as well as an additional one. Taking the
    // alerts also empties the record, so the next call in the same test sees only what came later.
    EXPECT_EQ(io.takeAlerts(), (std::vector<Alert>{{icon, text, defaultButton, buttons}}));
  }
  std::vector<int> tipsOf(int player) const {
    std::vector<int> numbers;
    // Players and positions count from 1, and the system's size sets the length: 6 entries after
    // chooseFullSystem(6, ...), 8 after chooseFullSystem(8, ...).
    for (int position = 1; position <= lotto.L_MENGE_SY_ZAHLEN; ++position)
      numbers.push_back(lotto.L_TIP_ZAHLEN(player, position));
    return numbers;
  }
};

TEST_F(TipFiles, SavedFileHoldsEveryPlayerByteForByte) {
  save(path("spiel"));
  // Each line is the name, then two-digit numbers, separated by 0xAC and ended by CR LF. The
  // literal is cut after every \xAC because a hex escape takes all hex digits that follow:
  // "\xAC01" would be read as one character.
  EXPECT_EQ(bytesOf(path("spiel.DAT")),
            "Anna\xAC"
            "01\xAC"
            "02\xAC"
            "03\xAC"
            "04\xAC"
            "05\xAC"
            "06\r\n"
            "Bernd\xAC"
            "07\xAC"
            "08\xAC"
            "09\xAC"
            "10\xAC"
            "11\xAC"
            "12\r\n");
  // An assertion and not an expectation, since the next lines index the first request and must not
  // run on an empty list.
  ASSERT_EQ(io.fileRequests().size(), 1u);
  EXPECT_EQ(io.fileRequests()[0].mask, "*.DAT");
  EXPECT_EQ(io.fileRequests()[0].defaultName, "");
  EXPECT_TRUE(io.alerts().empty());
  EXPECT_EQ(drawnAt(io, 370, 8).text, kSaved);
  EXPECT_EQ(drawnAt(io, 370, 8).foreground, kDarkRed);
  // The fields keep the text as it was written, so the second player's 7 stands here as "07".
  EXPECT_EQ(lotto.X_DA_TEI(2), joined({"Bernd", "07", "08", "09", "10", "11", "12"}));
  EXPECT_EQ(lotto.X_TIP_ZAHLEN(1, 1), "01");
  EXPECT_EQ(lotto.L_ZIEHUNG, 52);  // saving changes no game state
}

// One name as typed and the file it must produce; fault is what the trace prints if the case
// fails.
struct Extension {
  const char* fault;
  const char* typed;
  const char* written;
};

TEST_F(TipFiles, DatIsAddedUnlessTheNameEndsInItInAnyCase) {
  const Extension cases[] = {
      {"no extension added", "spiel", "spiel.DAT"},
      {"a second extension added", "zwei.DAT", "zwei.DAT"},
      {"the three letters without a dot not taken as the end", "DREIDAT", "DREIDAT"},
      {"a second extension added to an ending in lower case", "vier.dat", "vier.dat"},
      {"a second extension added to an ending in mixed case", "fuenf.Dat", "fuenf.Dat"},
  };
  // The last three letters decide, without regard to case or to a dot. So "DREIDAT" stays as it
  // is, and only "spiel" is lengthened.
  for (const Extension& extension : cases) {
    SCOPED_TRACE(extension.fault);
    save(path(extension.typed));
    EXPECT_TRUE(fs::is_regular_file(path(extension.written)));
    EXPECT_EQ(lotto.X_DAT, path(extension.written));
  }
  // Five cases make five files. A sixth entry would mean a name extended twice or something else
  // left in the folder by a save.
  EXPECT_EQ(std::distance(fs::directory_iterator(folder()), fs::directory_iterator()), 5);
}

TEST_F(TipFiles, SavedAndLoadedAgainGivesTheSamePlayersForOneAndFourPlayers) {
  struct Players {
    std::vector<std::string> names;
    std::vector<std::vector<int>> numbers;
  };
  // The sets cover unsorted numbers, the limits 1 and 49, an empty name, whose line starts with
  // the separator, and a name with a byte above 0x7F.
  const Players setups[] = {
      {{"Solo"}, {{49, 1, 48, 2, 47, 3, 9, 10}}},
      {{"Anna", "", "J\xFCrgen K.", "Dora Dorn"},
       {{1, 2, 3, 4, 5, 6, 7, 8},
        {9, 10, 11, 12, 13, 14, 15, 16},
        {31, 4, 17, 22, 38, 41, 45, 49},
        {8, 7, 6, 5, 4, 3, 2, 1}}},
  };
  for (const Players& setup : setups) {
    const int players = static_cast<int>(setup.names.size());
    SCOPED_TRACE(players);
    io.answer(1);  // "Neu": the tip numbers go
    chooseFullSystem(8, players);
    lotto.X_NAME.renew();
    enterNumbers(setup.names, setup.numbers);
    save(path("runde"));
    // Other numbers and names typed meanwhile, and a game played.
    io.answer(1);  // "Neu"
    // Every player gets 11 to 18, which matches none of the saved rows. Numbers that merely stayed
    // in place would therefore fail the comparison after the load.
    std::vector<std::vector<int>> others(setup.numbers.size(), {11, 12, 13, 14, 15, 16, 17, 18});
    enterNumbers(std::vector<std::string>(setup.names.size(), "X"), others);
    beginGame();
    io.clearRecords();

    load(path("runde.DAT"));
    EXPECT_TRUE(io.alerts().empty());
    EXPECT_EQ(lotto.C_TIPZ_GELADEN, 1);
    EXPECT_TRUE(gameReset());
    for (int p = 1; p <= players; ++p) {
      // The game counts players from 1, the vectors from 0.
      EXPECT_EQ(lotto.X_NAME(p), setup.names[static_cast<std::size_t>(p - 1)]);
      EXPECT_EQ(tipsOf(p), setup.numbers[static_cast<std::size_t>(p - 1)]);
    }
    EXPECT_EQ(drawnAt(io, 370, 8).text, kLoaded);
    // The player columns show the loaded numbers.
    EXPECT_EQ(drawnAt(io, 15, 30).text, setup.names[0]);
  }
}

TEST_F(TipFiles, FiveLinesForFourPlayersUseTheFirstFourAndNumbersNeedNoLeadingZero) {
  io.answer(1);  // "Neu"
  chooseFullSystem(6, 4);
  io.clearRecords();
  // Lines behind the fourth don't count as players, so E is neither reported as a surplus player
  // nor checked, although its numbers are 50 and repeated. With two players a third line is
  // refused, as WrongNumberOfPlayersLoadsNothing shows.
  writeBytes(path("fuenf.DAT"),
             joinLines({joined({"A", "7", "2", "3", "4", "5", "6"}),
                        joined({"B", "01", "02", "03", "04", "05", "06", "07", "08"}),
                        joined({"C", " 9", "10x", "11", "12", "13", "14"}),
                        joined({"D", "44", "45", "46", "47", "48", "49"}), joined({"E", "50", "50"})}));
  load(path("fuenf.DAT"));
  EXPECT_TRUE(io.alerts().empty());
  EXPECT_EQ(lotto.C_TIPZ_GELADEN, 1);
  EXPECT_EQ(tipsOf(1), (std::vector<int>{7, 2, 3, 4, 5, 6}));       // 7 reads like 07
  EXPECT_EQ(tipsOf(2), (std::vector<int>{1, 2, 3, 4, 5, 6}));       // numbers after the N-th ignored
  EXPECT_EQ(tipsOf(3), (std::vector<int>{9, 10, 11, 12, 13, 14}));  // blank in front, letter behind
  EXPECT_EQ(lotto.X_NAME(4), "D");
}

TEST_F(TipFiles, AnEarlierLineWithMoreNumbersThanTheTableHoldsLoadsItsFirstOnes) {
  // The first line runs to 60, yet neither its length nor its numbers above 49 are reported: the
  // last line has the 6 numbers the system needs, and only the first 6 of each line are taken.
  writeBytes(path("lang.DAT"), joinLines({tipLine("X", 60), tipLine("Y", 6)}));
  load(path("lang.DAT"));
  EXPECT_TRUE(io.alerts().empty());
  EXPECT_EQ(lotto.C_TIPZ_GELADEN, 1);
  EXPECT_EQ(tipsOf(1), (std::vector<int>{1, 2, 3, 4, 5, 6}));
}

TEST_F(TipFiles, WrongNumberOfPlayersLoadsNothing) {
  // Three lines stand against two players. The refusal comes before names or numbers are taken
  // over, so both keep their old values, but the game already played is reset all the same.
  writeBytes(path("drei.DAT"), joinLines({tipLine("X", 6), tipLine("Y", 6), tipLine("Z", 6)}));
  load(path("drei.DAT"), 1);
  // The empty game screen is drawn again.
  EXPECT_EQ(drawnAt(io, 30, 401).text, "Voll - System:  6 Zahlen   /   2 Spieler      ");
  expectOnlyAlert(2, kWrongPlayers, 1, " OK");
  EXPECT_EQ(lotto.C_TIPZ_GELADEN, 0);
  EXPECT_EQ(lotto.X_NAME(1), "Anna");
  EXPECT_EQ(tipsOf(2), (std::vector<int>{7, 8, 9, 10, 11, 12}));
  EXPECT_TRUE(gameReset());
}

TEST_F(TipFiles, WrongNumberOfTipNumbersTakesTheNamesOnly) {
  // Here the last line too has 10 numbers against a system of 6. By then the names have been taken
  // over, and the tip numbers end up at 0 instead of their former values.
  writeBytes(path("zehn.DAT"), joinLines({tipLine("Xaver", 10), tipLine("Yvonne", 10)}));
  load(path("zehn.DAT"), 1);
  expectOnlyAlert(2, kWrongCount, 1, " OK");
  EXPECT_EQ(lotto.C_TIPZ_GELADEN, 0);
  EXPECT_EQ(lotto.X_NAME(1), "Xaver");
  EXPECT_EQ(lotto.X_NAME(2), "Yvonne");
  EXPECT_EQ(tipsOf(1), (std::vector<int>(6, 0)));
  EXPECT_TRUE(gameReset());
}

TEST_F(TipFiles, NumbersNoDrawCanHitAreRefused) {
  struct Invalid {
    const char* fault;
    std::string secondLine;
  };
  // Each case spoils only the second line. The first player's valid numbers must go as well, so a
  // refused file never leaves half of its tips in the game.
  const Invalid cases[] = {
      {"50 accepted", joined({"Y", "01", "02", "03", "04", "05", "50"})},
      {"0 accepted", joined({"Y", "01", "02", "03", "00", "05", "06"})},
      {"a field without a number accepted", joined({"Y", "01", "02", "03", "xx", "05", "06"})},
      {"a repeat within a player accepted", joined({"Y", "01", "02", "03", "04", "05", " 1"})},
  };
  for (const Invalid& invalid : cases) {
    SCOPED_TRACE(invalid.fault);
    writeBytes(path("falsch.DAT"), joinLines({tipLine("X", 6), invalid.secondLine}));
    // The load of the previous case has reset the game. Without a new one gameReset() would hold
    // from the second case on, whatever the load did.
    beginGame();
    load(path("falsch.DAT"), 1);
    expectOnlyAlert(2, kInvalid, 1, " OK");
    EXPECT_EQ(lotto.C_TIPZ_GELADEN, 0);
    EXPECT_EQ(lotto.X_NAME(2), "Y");
    EXPECT_EQ(tipsOf(1), (std::vector<int>(6, 0)));
    EXPECT_TRUE(gameReset());
  }
}

TEST_F(TipFiles, AnEarlierShortLineIsRefusedAsItLeavesNumbersAtZero) {
  // The three numbers of the first line pass the count, as the last line has 6. Positions 4 to 6
  // stay 0, and the check of the numbers refuses those.
  writeBytes(path("kurz.DAT"), joinLines({joined({"X", "01", "02", "03"}), tipLine("Y", 6)}));
  load(path("kurz.DAT"), 1);
  expectOnlyAlert(2, kInvalid, 1, " OK");
  EXPECT_EQ(lotto.C_TIPZ_GELADEN, 0);
}

TEST_F(TipFiles, PlayersOfTheSameNumbersAreAccepted) {
  // The ban on repeats holds within one player's row; both players may tip 1 to 6.
  writeBytes(path("gleich.DAT"), joinLines({tipLine("X", 6), tipLine("Y", 6)}));
  load(path("gleich.DAT"));
  EXPECT_TRUE(io.alerts().empty());
  EXPECT_EQ(tipsOf(2), (std::vector<int>{1, 2, 3, 4, 5, 6}));
}

TEST_F(TipFiles, CancelledDialogsShowTheirMessageAndChangeNothing) {
  // An empty name is how the dialog reports a cancel. One snapshot serves both dialogs, as neither
  // may change anything.
  const auto before = tipState();
  save("", 1);
  expectOnlyAlert(1, "Datei sichern wurde abgebrochen !", 1, "OK");
  load("", 1);
  expectOnlyAlert(1, "Tipzahlen laden wurde abgebrochen !", 1, "OK");
  EXPECT_EQ(tipState(), before);
  EXPECT_EQ(std::distance(fs::directory_iterator(folder()), fs::directory_iterator()), 0);
}

TEST_F(TipFiles, AMissingFileChangesNothingNotEvenTheGame) {
  const auto before = tipState();
  load(path("gibtsnicht.DAT"));
  EXPECT_TRUE(io.alerts().empty());
  EXPECT_EQ(tipState(), before);
}

// The dialog answers with a file that is gone before the program looks.
class VanishingFile : public ScriptedPrimitives {
 public:
  std::string SELECT_FILE(std::string_view mask, std::string_view defaultName, FileUse use) override {
    // The scripted choice is taken first and its file removed before returning, so the caller
    // receives a name that was valid a moment ago.
    std::string chosen = ScriptedPrimitives::SELECT_FILE(mask, defaultName, use);
    std::filesystem::remove(chosen);
    return chosen;
  }
};

TEST_F(TipFiles, AFileThatVanishesAfterTheDialogChangesNothing) {
  save(path("weg"));
  VanishingFile vanishing;
  vanishing.answer(1);
  // This game needs its own primitives with the overridden dialog, so it is started and set up
  // anew beside the fixture's game, which has only written the file.
  Lotto game(vanishing);
  game.startUp();
  vanishing.answer(1);  // a full system of 6
  vanishing.answer(2);  // two players
  game.P_AUSWAHL(MenuEntry::kChooseFullSystem);
  game.L_ZIEHUNG = 52;
  game.X_NAME(1) = "Anna";
  vanishing.clearRecords();
  vanishing.chooseFile(path("weg.DAT"));
  game.P_AUSWAHL(MenuEntry::kLoadTips);
  EXPECT_TRUE(vanishing.alerts().empty());
  // Proves that the override really removed the file; otherwise the checks that follow could pass
  // for another reason.
  EXPECT_FALSE(fs::exists(path("weg.DAT")));
  EXPECT_EQ(game.L_ZIEHUNG, 52);
  EXPECT_EQ(game.X_NAME(1), "Anna");
  EXPECT_EQ(game.C_TIPZ_GELADEN, 0);
}

TEST_F(TipFiles, LoadingOverOtherNumbersShowsOnlyTheLoadedOnes) {
  io.answer(1);  // "Neu"
  enterNumbers({"Bernhardin", "Christoph"}, {{31, 42, 43, 44, 45, 46}, {20, 21, 22, 23, 24, 25}});
  writeBytes(path("klein.DAT"), joinLines({tipLine("Al", 6), joined({"Bo", "04", "05", "06", "07", "08", "10"})}));
  load(path("klein.DAT"));
  ASSERT_EQ(lotto.C_TIPZ_GELADEN, 1);
  // Numbers below 10 are drawn with a blank behind them. Where 31 stood before, "1 " must cover
  // both cells, or its second digit would remain.
  const std::vector<std::vector<std::string>> shown{{"1 ", "2 ", "3 ", "4 ", "5 ", "6 "},
                                                    {"4 ", "5 ", "6 ", "7 ", "8 ", "10"}};
  for (int player = 0; player < 2; ++player) {
    SCOPED_TRACE(player + 1);
    // Player columns are 155 apart and numbers 19 apart. The second player's sixth number is thus
    // read at x 155 + 13 + 95 = 263.
    const int column = 155 * player;
    EXPECT_EQ(io.screenText(column + 15, 30, 10), player == 0 ? "Al        " : "Bo        ");
    for (int position = 0; position < 6; ++position)
      EXPECT_EQ(io.screenText(column + 13 + 19 * position, 45, 2), shown[player][position]) << position + 1;
  }
  EXPECT_EQ(io.screenText(370, 8, 35), kLoaded);
}

TEST_F(TipFiles, WhatALoadedFileSavesLoadsAgainWithTheLongestLines) {
  // A system of 48 numbers for one player, and a name only a file can hold:
  // its line of 261 characters writes the numbers below 10 with one digit.
  writeBytes(path("gross.TSY"), joinLines(systemFileLines({48, {{1, 2, 3, 4, 5, 6}}})));
  io.chooseFile(path("gross.TSY"));
  io.answer(1);  // one player
  lotto.P_AUSWAHL(MenuEntry::kLoadSystem);
  io.clearRecords();
  // The 126 letters fill the line exactly: nine one-digit numbers take 2 characters each with
  // their separator and 39 two-digit ones take 3, so 126 + 18 + 117 = 261.
  std::vector<std::string> fields{std::string(126, 'N')};
  std::vector<int> numbers;
  for (int number = 1; number <= 48; ++number) {
    fields.push_back(std::to_string(number));
    numbers.push_back(number);
  }
  std::string line = fields.front();
  for (std::size_t i = 1; i < fields.size(); ++i) line += '\xAC' + fields[i];
  ASSERT_EQ(line.size(), kMaxLineLength);
  writeBytes(path("lang.DAT"), line + "\r\n");
  load(path("lang.DAT"));
  ASSERT_EQ(lotto.C_TIPZ_GELADEN, 1);
  const std::string name = lotto.X_NAME(1);
  // A save writes every number with two digits, so 48 numbers take 48 * 3 = 144 characters and
  // leave 261 - 144 = 117 for the name. A longer name would make a line beyond the limit.
  EXPECT_EQ(name, std::string(117, 'N'));  // as much as a saved line holds beside 48 numbers
  save(path("wieder"));
  EXPECT_EQ(bytesOf(path("wieder.DAT")).size(), kMaxLineLength + 2);
  load(path("wieder.DAT"));
  EXPECT_TRUE(io.alerts().empty());
  EXPECT_EQ(lotto.C_TIPZ_GELADEN, 1);
  EXPECT_EQ(lotto.X_NAME(1), name);
  EXPECT_EQ(tipsOf(1), numbers);
}

TEST_F(TipFiles, AFileLargerThanMemoryLoadsItsLines) {
  io.answer(1);  // "Neu"
  chooseFullSystem(6, 4);
  io.clearRecords();
  // Four players, then 8 GiB that a sparse file holds without taking the space.
  writeBytes(path("riesig.DAT"), joinLines({tipLine("A", 6), tipLine("B", 6), tipLine("C", 6), tipLine("D", 6)}));
  // The shift needs the wide type, as 8 << 30 doesn't fit into an int. The added part reads as
  // zeros, and the load succeeds only if it doesn't try to hold the whole file.
  fs::resize_file(path("riesig.DAT"), std::uintmax_t{8} << 30);
  load(path("riesig.DAT"));
  EXPECT_TRUE(io.alerts().empty());
  EXPECT_EQ(lotto.C_TIPZ_GELADEN, 1);
  EXPECT_EQ(lotto.X_NAME(4), "D");
  EXPECT_EQ(tipsOf(4), (std::vector<int>{1, 2, 3, 4, 5, 6}));
}

TEST_F(TipFiles, ALoadAfterASaveKilledPartWayOffersTheOldTipsBesideTheTornFile) {
  struct Case {
    const char* fault;
    int button;
    std::vector<Alert> alerts;
    std::string firstLine;  // of what was read
  };
  const std::string offer =
      " |   SPIEL.DAT wurde beim Speichern unterbrochen.|   Die Sicherung des alten Inhalts laden?";
  const Case cases[] = {
      {"the backup not offered or not loaded", 1, {{1, offer, 1, "Sicherung|Datei"}}, tipLine("Xaverius", 6)},
      // Three lines for two players.
      {"the file not loaded when chosen",
       2,
       {{1, offer, 1, "Sicherung|Datei"}, {2, kWrongPlayers, 1, " OK"}},
       tipLine("Anna", 6)},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.fault);
    // Written in place for its second name, and killed before the end of the
    // longer old bytes is cut off: a third line stands behind the two new ones.
    writeBytes(path("SPIEL.DAT"), joinLines({tipLine("Xaverius", 6), tipLine("Yvonne-Maria", 6)}));
    fs::create_hard_link(path("SPIEL.DAT"), path("ZWEIT.DAT"));
    // strace kills the program at its first ftruncate. In the saved form the new lines take 24 +
    // 25 = 49 bytes and the old ones 28 + 32 = 60, so 11 old bytes remain behind the new text as a
    // third line.
    const ChildEnd killed = runProgram({LOTTO_STRACE, "-qq", "-o", "/dev/null", "-e", "trace=ftruncate", "-e",
                                        "inject=ftruncate:signal=KILL:when=1", LOTTO_SAVE_ONCE, path("SPIEL.DAT"),
                                        joinLines({tipLine("Anna", 6), tipLine("Bernd", 6)})});
    ASSERT_TRUE(killed.killedBy(SIGKILL)) << killed.output;
    ASSERT_EQ(readLines(path("SPIEL.DAT"), 4)->size(), 3u);
    io.chooseFile(path("SPIEL.DAT"));
    io.answer(c.button);
    // Choosing the torn file leads on to the box about the wrong number of players, which needs an
    // answer of its own.
    if (c.alerts.size() > 1) io.answer(1);
    lotto.P_AUSWAHL(MenuEntry::kLoadTips);
    EXPECT_EQ(io.takeAlerts(), c.alerts);
    // Shows which source was read even where the load was refused afterwards, since the lines are
    // kept before they are checked.
    EXPECT_EQ(lotto.X_DA_TEI(1), c.firstLine);
    fs::remove(path("ZWEIT.DAT"));
    fs::remove(path("SPIEL.DAT"));
  }
}

// Failures of the machine, one for each procedure, as the user meets them:
// the stop-icon message, and nothing lost.
class TipFileFailures : public TipFiles {
 protected:
  void expectFailure(const std::string& text) { expectOnlyAlert(3, text, 1, "OK"); }
};

TEST_F(TipFileFailures, AFileThatCannotBeReadChangesNothing) {
  const auto before = tipState();
  // Reading at its start fails: no memory is mapped at address 0.
  load("/proc/self/mem", 1);
  expectFailure(" |   Fehler Nr. 5 beim Lesen von|   mem: Eingabe-/Ausgabefehler");
  EXPECT_EQ(tipState(), before);
}

TEST_F(TipFileFailures, WhatStandsInPlaceOfATipFileIsRefusedWithItsReason) {
  struct Case {
    const char* fault;
    std::function<std::string(const fs::path& folder)> prepare;  // the name chosen
    std::string message;
  };
  const Case cases[] = {
      {"a pipe taken for a missing file, or waited for",
       [](const fs::path& f) {
         ::mkfifo((f / "ROHR.DAT").c_str(), 0644);
         return (f / "ROHR.DAT").string();
       },
       " |   Fehler Nr. 22 beim Lesen von|   ROHR.DAT: Ist keine reguläre Datei"_cp1252},
      {"a folder taken for a missing file",
       [](const fs::path& f) {
         fs::create_directory(f / "ORDNER.DAT");
         return (f / "ORDNER.DAT").string();
       },
       " |   Fehler Nr. 21 beim Lesen von|   ORDNER.DAT: Ist ein Verzeichnis"},
      {"a device taken for a missing file", [](const fs::path&) { return std::string("/dev/zero"); },
       " |   Fehler Nr. 22 beim Lesen von|   zero: Ist keine reguläre Datei"_cp1252},
      {"links that point at each other taken for a missing file",
       [](const fs::path& f) {
         fs::create_symlink("B.DAT", f / "A.DAT");
         fs::create_symlink("A.DAT", f / "B.DAT");
         return (f / "A.DAT").string();
       },
       " |   Fehler Nr. 40 beim Lesen von|   A.DAT: Zu viele Ebenen von symbolischen Verknüpfungen"_cp1252},
      {"more links in a row than the system follows taken for a missing file",
       [](const fs::path& f) {
         writeBytes((f / "ZIEL.DAT").string(), joinLines({tipLine("X", 6), tipLine("Y", 6)}));
         // Links K0 to K40 make 41 in a row, one more than the 40 Linux follows. The chain ends at
         // a valid tip file, so its length is the only reason for the refusal.
         for (int link = 0; link <= 40; ++link)
           fs::create_symlink(link == 40 ? "ZIEL.DAT" : "K" + std::to_string(link + 1) + ".DAT",
                              f / ("K" + std::to_string(link) + ".DAT"));
         return (f / "K0.DAT").string();
       },
       " |   Fehler Nr. 40 beim Lesen von|   K0.DAT: Zu viele Ebenen von symbolischen Verknüpfungen"_cp1252},
  };
  const auto before = tipState();
  for (const Case& c : cases) {
    SCOPED_TRACE(c.fault);
    load(c.prepare(folder()), 1);
    expectFailure(c.message);
    EXPECT_EQ(tipState(), before);
  }
}

TEST_F(TipFileFailures, ASaveBeyondTheFileSizeLimitIsToldAndTheProgramGoesOn) {
  writeBytes(path("SPIEL.DAT"), "alt\r\n");
  // The limit and the signal setting belong to a process, so they are tried in a child. Its
  // records are lost with it, which is why the message comes back as the child's output.
  const ChildEnd end = inChild([&] {
    // By default this signal ends a process that writes past its limit. The child reaches its
    // message only if what follows keeps the signal from doing so.
    std::signal(SIGXFSZ, SIG_DFL);  // as a program starts
    const ScriptedPrimitives started;
    limitFileSize(16);
    save(path("SPIEL.DAT"), 1);
    return io.alerts().empty() ? std::string("no message") : io.alerts().back().text;
  });
  EXPECT_TRUE(end.exited()) << "ended by signal " << WTERMSIG(end.status);
  EXPECT_EQ(end.output, " |   Fehler Nr. 27 beim Schreiben von|   SPIEL.DAT: Die Datei ist zu groß"_cp1252);
  EXPECT_EQ(bytesOf(path("SPIEL.DAT")), "alt\r\n");
  // The old file alone may remain: no partly written file and no backup beside it.
  EXPECT_EQ(std::distance(fs::directory_iterator(folder()), fs::directory_iterator()), 1);
}

class UnprivilegedTipFileFailures : public TipFileFailures {
 protected:
  void SetUp() override {
    // googletest skips the test body after a fatal failure in SetUp, so run as root these tests
    // fail at once and don't report misleading results.
    requireUnprivileged();
    TipFileFailures::SetUp();
  }
};

TEST_F(UnprivilegedTipFileFailures, ASaveOntoAFileTheUserMayNotWriteKeepsItAndNamesItAsChosen) {
  // The file system holds the name in UTF-8; the message shows it as typed.
  const std::string chosen = path("Sp\xC3\xA4t.DAT");
  writeBytes(chosen, "alt\r\n");
  fs::permissions(chosen, fs::perms::owner_read | fs::perms::group_read | fs::perms::others_read);
  const auto before = tipState();
  save(chosen, 1);
  expectFailure(" |   Fehler Nr. 13 beim Schreiben von|   Sp\xE4t.DAT: Keine Berechtigung");
  EXPECT_EQ(bytesOf(chosen), "alt\r\n");
  EXPECT_EQ(tipState(), before);
  EXPECT_NE(io.screenText(370, 8, 35), kSaved);
}

TEST_F(UnprivilegedTipFileFailures, AFileInAFolderTheUserCannotEnterIsRefused) {
  fs::create_directory(path("zu"));
  writeBytes(path("zu/SPIEL.DAT"), joinLines({tipLine("X", 6), tipLine("Y", 6)}));
  fs::permissions(path("zu"), fs::perms::owner_read);
  const auto before = tipState();
  load(path("zu/SPIEL.DAT"), 1);
  // Given back before the checks, because without the right to enter the folder its user can't
  // delete the file inside either.
  fs::permissions(path("zu"), fs::perms::owner_all);
  expectFailure(" |   Fehler Nr. 13 beim Lesen von|   SPIEL.DAT: Keine Berechtigung");
  EXPECT_EQ(tipState(), before);
}

}  // namespace
}  // namespace lotto
