/*
 * Plays the choice of a system and the entry of names and numbers with scripted input. Answers and
 * keys are queued on io first, and the menu action then uses them up in that order, so a missing
 * or surplus entry would shift everything after it. A system has to be chosen before numbers can
 * be entered, and the results are read from the alerts, the drawn texts and the fields of lotto.
 */
#include <gtest/gtest.h>

#include "platform/cp1252_literal.h"
#include "scenario.h"

namespace lotto {
namespace {

using PlayerSetup = Scenario;

TEST_F(PlayerSetup, SystemButtonsGiveSixToThirteenNumbers) {
  // One game goes through all three choices, so takeAlerts must empty the record on each pass.
  // Button n - 5 carries n numbers: 13 is the eighth.
  for (const int numbers : {6, 7, 13}) {
    chooseFullSystem(numbers, 2);
    EXPECT_EQ(io.takeAlerts(),
              (std::vector<Alert>{
                  {1, " |         Wählen Sie bitte Ihr Vollsystem aus ( 6  -  13 )|  "_cp1252, 0,
                   " 6 | 7 | 8 | 9 | 10 | 11 | 12 | 13 "},
                  {2, " |      Wieviel Spieler möchten Ihr Glück versuchen ( 1  -  4 )| "_cp1252, 0, " 1 | 2 | 3 | 4 "},
              }));
    EXPECT_EQ(lotto.L_MENGE_SY_ZAHLEN, numbers);
    EXPECT_EQ(lotto.L_ANZAHL, 2);
    EXPECT_EQ(lotto.C_VOLL_SYS + lotto.C_SYS_EINGABE, 2);
    EXPECT_EQ(lotto.C_TIPZ_GELADEN, 0);
    const std::string status = "Voll - System:  " + std::to_string(numbers) + " Zahlen   /   2 Spieler      ";
    EXPECT_EQ(io.screenText(30, 401, static_cast<int>(status.size())), status);
  }
}

TEST_F(PlayerSetup, FirstSystemLeavesTheTipArraysUncreatedAndALaterOneClearsThem) {
  chooseFullSystem(8, 2);
  EXPECT_EQ(lotto.L_TIP_ZAHLEN.rows(), 0);
  enterNumbers({"A", "B"}, {{1, 2, 3, 4, 5, 6, 7, 8}, {1, 2, 3, 4, 5, 6, 7, 8}});
  // Once numbers are entered, choosing a system asks first, so this answer has to be queued before
  // the choice.
  io.answer(1);  // "Neu"
  chooseFullSystem(6, 1);
  EXPECT_EQ(lotto.L_TIP_ZAHLEN.rows(), 1);
  EXPECT_EQ(lotto.L_TIP_ZAHLEN.columns(), 6);
  // Player A's first number was 1 here; 0 shows that the old value is gone, not merely cut off by
  // the smaller size.
  EXPECT_EQ(lotto.L_TIP_ZAHLEN(1, 1), 0);
}

TEST_F(PlayerSetup, NumbersAreAskedAgainUntilTheyAreNewAndInRange) {
  chooseFullSystem(6, 2);
  io.takeAlerts();
  io.type("Anna");
  // The first four are passed over without an alert, "7.9" counts as 7 and " 12" as 12, so the
  // last "7" is the first double.
  for (const char* typed : {"0", "50", "abc", "", "7.9", " 12", "7"}) io.type(typed);
  io.answer(1);  // 7 again
  io.type("12xy");
  io.answer(1);  // 12 again
  for (const char* typed : {"13", "14", "15", "16"}) io.type(typed);
  io.type("Bernd");
  for (const char* typed : {"7", "12", "13", "14", "15", "16"}) io.type(typed);
  lotto.P_AUSWAHL(MenuEntry::kEnterNumbers);
  ASSERT_TRUE(io.scriptDone());

  const Alert doubled{1, " |   Achtung !!! Zahl ist doppelt....", 0, "OK"};
  EXPECT_EQ(io.takeAlerts(), (std::vector<Alert>{doubled, doubled}));  // the doubled 7 and 12
  const int anna[] = {7, 12, 13, 14, 15, 16};
  for (int k = 1; k <= 6; ++k) EXPECT_EQ(lotto.L_TIP_ZAHLEN(1, k), anna[k - 1]);
  EXPECT_EQ(lotto.L_TIP_ZAHLEN(2, 1), 7);  // the same number for another player is fine
  EXPECT_EQ(lotto.X_NAME(1), "Anna");
  EXPECT_EQ(lotto.C_TIPZ_GELADEN, 1);
}

TEST_F(PlayerSetup, ThirteenthPromptStandsBesideTheFirst) {
  chooseFullSystem(13, 1);
  io.type("Zoe");
  // 3, 6, ... 39 are all different and in range, so no prompt is repeated.
  for (int n = 1; n <= 13; ++n) io.type(std::to_string(n * 3));
  lotto.P_AUSWAHL(MenuEntry::kEnterNumbers);
  EXPECT_EQ(drawnAt(io, 14 * 7, 10 * 16).text, "1. Zahl");
  EXPECT_EQ(drawnAt(io, 14 * 7, 21 * 16).text, "12. Zahl");
  EXPECT_EQ(drawnAt(io, 27 * 7, 10 * 16).text, "13. Zahl");
  EXPECT_EQ(drawnAt(io, 25 * 7, 6 * 16).text, "      Bitte geben Sie Ihre Zahlen ein.");
  EXPECT_EQ(drawnAt(io, 17 * 7, 10 * 16).text, "1. Spieler,bitte Namen eingeben !");
}

// "Anna" loses its last letter, the separator is dropped, and "Ann" + "ette-Luise" is cut after
// ten characters to "Annette-Lu".
TEST_F(PlayerSetup, NameEditStartsFromTheLastNameAndRefusesTheSeparator) {
  chooseFullSystem(6, 1);
  enterNumbers({"Anna"}, {{1, 2, 3, 4, 5, 6}});
  io.answer(1);  // "Neu"
  io.key(kKeyBackspace);
  io.key(0xAC);           // the field separator of the tip number file
  io.type("ette-Luise");  // longer than ten characters altogether
  for (int n = 1; n <= 6; ++n) io.type(std::to_string(n));
  lotto.P_AUSWAHL(MenuEntry::kEnterNumbers);
  EXPECT_EQ(lotto.X_NAME(1), "Annette-Lu");
}

TEST_F(PlayerSetup, ReturnAtOnceKeepsTheName) {
  chooseFullSystem(6, 1);
  enterNumbers({"Anna"}, {{1, 2, 3, 4, 5, 6}});
  io.answer(1);
  enterNumbers({""}, {{1, 2, 3, 4, 5, 6}});
  EXPECT_EQ(lotto.X_NAME(1), "Anna");
}

}  // namespace
}  // namespace lotto
