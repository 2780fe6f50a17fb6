// The program from the keyboard alone: the menu's mnemonics, the keys beside
// the mouse buttons, Escape out of every view, and keys that belong to the
// action they were typed for.
#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <set>
#include <string>
#include <vector>

#include "platform/cp1252_literal.h"
#include "scenario.h"

namespace lotto {
namespace {

const Alert kStopQuestion{1, "  Spiel abbrechen oder unterbrechen?", 1, "Nein|Ja"};

TEST_F(Scenario, EveryTitleAndEntryHasAMnemonicLetterUniqueInItsMenu) {
  const MenuTexts& texts = io.menu();
  const MenuMnemonics& mnemonics = io.mnemonics();
  std::set<char> titles;
  std::set<char> entries;
  for (std::size_t i = 0; i < texts.size() && !texts[i].empty(); ++i) {
    const bool title = i == 0 || texts[i - 1].empty();
    if (title) entries.clear();
    const int at = mnemonics[i];
    ASSERT_GE(at, 0) << texts[i];
    ASSERT_LT(static_cast<std::size_t>(at), texts[i].size()) << texts[i];
    const auto letter = static_cast<unsigned char>(texts[i][static_cast<std::size_t>(at)]);
    EXPECT_TRUE(std::isalpha(letter)) << texts[i];
    EXPECT_TRUE((title ? titles : entries).insert(static_cast<char>(std::tolower(letter))).second) << texts[i];
    EXPECT_EQ(texts[i].find('&'), std::string::npos);  // the mark is not part of the text
    if (texts[i + 1].empty()) ++i;
  }
  EXPECT_EQ(titles.size(), 7u);
  EXPECT_EQ(mnemonics[0], 1);  // " Datei ": the D
}

// Keys typed and buttons pressed while the menu waits answer nothing: the
// action chosen next starts with nothing waiting.
TEST_F(Scenario, KeysAtTheIdleMenuReachNoPrompt) {
  chooseFullSystem(6, 1);
  io.clearRecords();
  io.key('Q');
  io.key(kKeyReturn);
  io.click(300, 200);
  io.choose(menuIndex(MenuEntry::kEnterNumbers));
  // Typed ahead within the entry: a whole row before its prompts.
  for (const char* line : {"Anna", "1", "2", "3", "4", "5", "6"}) io.type(line);
  lotto.P_AUSWAHL(static_cast<MenuEntry>(io.waitMenuChoice()));
  EXPECT_EQ(lotto.X_NAME(1), "Anna");
  EXPECT_EQ(lotto.L_TIP_ZAHLEN(1, 6), 6);
  EXPECT_TRUE(io.scriptDone());
  EXPECT_TRUE(io.alerts().empty());
}

class KeyboardGame : public Scenario {
 protected:
  KeyboardGame() {
    chooseFullSystem(6, 2);
    enterNumbers({"Anna", "Bernd"}, {{1, 2, 3, 4, 5, 6}, {7, 8, 9, 10, 11, 12}});
    lotto.C_TON = 0;
    io.clearRecords();
  }
  // A typed draw that gives Bernd a five with the bonus number every draw.
  void typeBerndsFive() { typeDraw({"7", "8", "9", "10", "11", "40", "12", "0"}); }
};

TEST_F(KeyboardGame, EscapeAsksTheStopQuestionAndIShowsTheInformationOfAPlayerByNumber) {
  for (const Display display : {kAlles, kSchnell}) {
    SCOPED_TRACE(display);
    if (lotto.C_SPIEL_BEGONNEN == 1) io.answer(1);  // "Neu"
    typeBerndsFive();
    io.answer(kEndless);
    io.answer(display);
    io.key('i');
    io.key('3');   // only two play
    io.key('2');   // Bernd
    io.answer(1);  // "Gewinne"
    io.answer(1);  // "5 er m.Zz."
    io.key(' ');   // the end of the list
    io.key(kKeyEscape);
    io.answer(1);  // "Nein"
    io.key(kKeyEscape);
    io.answer(2);  // "Ja"
    lotto.P_AUSWAHL(MenuEntry::kNewGame);
    EXPECT_TRUE(io.scriptDone());
    EXPECT_EQ(lotto.L_ZIEHUNG, 3);
    const std::vector<Alert> alerts = io.takeAlerts();
    ASSERT_GE(alerts.size(), 2u);
    EXPECT_EQ(alerts[alerts.size() - 2], kStopQuestion);
    EXPECT_EQ(alerts.back(), kStopQuestion);
    EXPECT_EQ(drawnAt(io, 170, 40).text, "Information für Bernd"_cp1252);
    EXPECT_EQ(drawnAt(io, 170, 86).text, "Im 0 ten Jahr.");
    EXPECT_EQ(io.keysDescribed(), kMenuKeys);
    io.clearRecords();
  }
}

TEST_F(KeyboardGame, TheRunAndTheViewsSayWhatTheirKeysDo) {
  typeBerndsFive();
  io.answer(kOneDraw);
  lotto.P_AUSWAHL(MenuEntry::kNewGame);
  EXPECT_EQ(io.keysDescribed(), kMenuKeys);
  io.key(kKeyEscape);
  lotto.P_INFORMATION(0);
  EXPECT_EQ(io.keysDescribed(), "1 bis 2: Spieler wählen, Esc: weiter"_cp1252);
  io.key('2');
  io.answer(1);  // "Gewinne"
  io.answer(1);  // "5 er m.Zz."
  io.key(kKeyEscape);
  lotto.P_INFORMATION(0);
  EXPECT_EQ(io.keysDescribed(), "Jede Taste: nächste Seite, Esc: zurück"_cp1252);
  EXPECT_TRUE(io.scriptDone());
}

// A space typed during an "Alles" run, which shows every draw anyway,
// belongs to it: the "Schnell" run after it shows its panel at its end only.
TEST_F(KeyboardGame, TheKeysOfARunBelongToIt) {
  io.answer(kRandom);
  io.answer(kOneYear);
  io.answer(kAlles);
  io.key(' ');
  lotto.P_AUSWAHL(MenuEntry::kNewGame);
  io.clearRecords();
  io.answer(1);  // "Neu"
  io.answer(kRandom);
  io.answer(kOneYear);
  io.answer(kSchnell);
  lotto.P_AUSWAHL(MenuEntry::kNewGame);
  EXPECT_TRUE(io.scriptDone());
  int costLines = 0;  // a panel draws the costs line twice: blanks, then the value
  for (const auto& text : io.texts()) costLines += text.x == 20 && text.y == 340;
  EXPECT_EQ(costLines, 2);
}

// A history far past its capacity is left from its first page by one key,
// and says how long its list is and how many wins it could not keep.
TEST_F(KeyboardGame, EscapeLeavesALongHistoryFromItsFirstPage) {
  constexpr Count kWins = 30000000;
  lotto.C_SPIEL_BEGONNEN = 1;
  lotto.L_ZIEHUNG = 60000000;
  lotto.L_FUENFZ(2) = kWins;
  for (int entry = 1; entry <= kFiveHistory; ++entry) lotto.L_FUENFERZ(2, entry) = entry * 52;
  lotto.P_TREFFER_PRINTEN();
  const std::vector<std::uint8_t> before(io.canvas().data(), io.canvas().data() + kCanvasWidth * kCanvasHeight);
  io.key('2');
  io.answer(1);  // "5 er m.Zz."
  io.key(kKeyEscape);
  lotto.P_AUSWAHL(MenuEntry::kWins);
  EXPECT_TRUE(io.scriptDone());
  // The waits for the player and for page 1 and the view's opening pause:
  // Escape is answered by the closing pause of its wait, 275 ms.
  EXPECT_EQ(io.pausedTicks(), 25);
  std::vector<std::string> years;
  for (const auto& text : io.texts())
    if (text.x == 170 && text.y > 60) years.push_back(text.text);
  ASSERT_EQ(years.size(), 20u);
  EXPECT_EQ(years.back(), "Im 20 ten Jahr.");
  EXPECT_EQ(drawnAt(io, 455, 40).text, "10000 Einträge"_cp1252);
  EXPECT_EQ(drawnAt(io, 455, 60).text, "nicht gespeichert:");
  EXPECT_EQ(drawnAt(io, 455, 80).text, "29990000 Gewinne");
  // The game screen is back as it was.
  EXPECT_TRUE(std::equal(before.begin(), before.end(), io.canvas().data()));
}

TEST_F(KeyboardGame, AShortHistorySaysHowManyEntriesItLists) {
  lotto.C_SPIEL_BEGONNEN = 1;
  lotto.L_ZIEHUNG = 60;
  lotto.L_SECHS(1) = 1;
  lotto.L_SECHSER(1, 1) = 60;
  io.key('1');
  io.answer(2);  // "6 er"
  io.key(' ');
  lotto.P_AUSWAHL(MenuEntry::kWins);
  EXPECT_EQ(drawnAt(io, 455, 40).text, "1 Eintrag");
  EXPECT_FALSE(io.textAt(455, 60));
  EXPECT_EQ(drawnAt(io, 170, 86).text, "Im 1 ten Jahr.");
}

}  // namespace
}  // namespace lotto
