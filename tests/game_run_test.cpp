#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include "platform/cp1252_literal.h"
#include "same_results.h"
#include "scenario.h"
#include "state/game_setup.h"

namespace lotto {
namespace {

const Alert kSourceQuestion{1,
                            " |         Möchten Sie die Ziehung der Woche eingeben,| |    oder dem Computer die "_cp1252
                            "Zufallszahlen erzeugen lassen ?",
                            0, "Eingabe|Zufall"};
const Alert kPeriodQuestion{1, " |   |               Welchen Zeitraum möchten Sie spielen...| "_cp1252, 0,
                            "1 Ziehung|1 Jahr|1 Leben|Unendlich|Eingabe"};
const Alert kDisplayQuestion{1,
                             " |     Möchten Sie alle Gewinne sehen, oder Schnelldurchlauf| |    und nur auf "_cp1252
                             "Tastendruck der Leertaste die Gewinne sehen ?",
                             2, "Alles|Schnell"};
const Alert kTooShort{1, " |   Es muß eine längere Zeit sein, wie schon gespielt wurde."_cp1252, 1, "OK"};
const Alert kStopQuestion{1, "  Spiel abbrechen oder unterbrechen?", 1, "Nein|Ja"};

// The period of "Unendlich": the largest 64-bit count, which no run reaches.
constexpr Count kNoEnd = 9223372036854775807;

// A full system of 6 numbers for one player, ready to play.
class GameRun : public Scenario {
 protected:
  GameRun() {
    chooseFullSystem(6, 1);
    enterNumbers({"Anna"}, {{1, 2, 3, 4, 5, 6}});
    io.clearRecords();
  }
  Count drawnNumbers() const {
    Count sum = 0;
    for (int z = 1; z <= 49; ++z) sum += lotto.L_GEZ_LOTTO_ZAHLEN(z);
    return sum;
  }
  int textsAt(int x, int y) const {
    int count = 0;
    for (const auto& text : io.texts()) count += text.x == x && text.y == y;
    return count;
  }
};

TEST_F(GameRun, OneDrawSkipsTheDisplayQuestionAndShowsThePanel) {
  io.answer(kRandom);
  io.answer(kOneDraw);
  lotto.P_AUSWAHL(MenuEntry::kNewGame);
  EXPECT_EQ(io.alerts(), (std::vector<Alert>{kSourceQuestion, kPeriodQuestion}));
  EXPECT_EQ(lotto.L_ZIEHUNG, 1);
  EXPECT_EQ(drawnNumbers(), 7);
  EXPECT_EQ(lotto.C_SPIEL_BEGONNEN, 1);
  EXPECT_EQ(lotto.D_KOSTEN(1), 1.25);
  EXPECT_EQ(io.screenText(20, 8, 9), "1 Ziehung");
  EXPECT_EQ(drawnAt(io, 98, 176).text.size(), 7u);  // the panel's first counter
}

TEST_F(GameRun, OneYearCountsTheYearAndAContinuedGameNeedsALongerPeriod) {
  io.answer(kRandom);
  io.answer(kOneYear);
  io.answer(kSchnell);
  lotto.P_AUSWAHL(MenuEntry::kNewGame);
  EXPECT_EQ(lotto.L_ZIEHUNG, 52);
  EXPECT_EQ(lotto.L_JAHRE, 1);
  EXPECT_EQ(io.screenText(20, 8, 10), "52 Ziehung");
  EXPECT_EQ(io.screenText(200, 8, 7), "1 Jahre");
  // The message fills the field, so nothing of the run's hint is left.
  EXPECT_EQ(io.screenText(370, 8, 35), " Bitte im Menü auswählen !         "_cp1252);
  EXPECT_EQ(drawnAt(io, 370, 8).foreground, kRed);
  EXPECT_EQ(lotto.D_KOSTEN(1), 65);
  io.clearRecords();

  io.answer(kRandom);
  io.answer(kOneYear);
  io.answer(1);  // "OK" to the message
  typePeriod("60");
  io.answer(kSchnell);
  lotto.P_AUSWAHL(MenuEntry::kContinueGame);
  EXPECT_EQ(io.takeAlerts(),
            (std::vector<Alert>{kSourceQuestion, kPeriodQuestion, kTooShort, kPeriodQuestion, kDisplayQuestion}));
  EXPECT_EQ(lotto.L_ZIEHUNG, 60);
  EXPECT_EQ(drawnNumbers(), 60 * 7);
  EXPECT_EQ(lotto.D_KOSTEN(1), 75);  // all draws of the game
}

struct TypedPeriod {
  std::vector<std::string> lines;  // refused ones first
  int period;
};

TEST_F(GameRun, TypedPeriodsOutOfRangeAreAskedAgain) {
  const TypedPeriod cases[] = {
      {{"0", "-5", "100000001", "abc", "12.7"}, 12},  // refused: too small, negative, too large, no number
      {{"100000000"}, 100000000},                     // the largest period is accepted
  };
  for (const TypedPeriod& c : cases) {
    for (const std::string& line : c.lines) io.type(line);
    lotto.P_ZEITEINGABE();
    EXPECT_EQ(lotto.L_ANZAHL_SPIELWOCHEN, c.period);
    EXPECT_TRUE(io.scriptDone());
  }
}

TEST_F(GameRun, LifetimeAndEndlessAreFixedCounts) {
  io.answer(kRandom);
  io.answer(kLifetime);
  io.answer(kSchnell);
  lotto.P_WIE_LANGE();
  EXPECT_EQ(lotto.L_ANZAHL_SPIELWOCHEN, 4160);
  io.answer(kRandom);
  io.answer(kEndless);
  io.answer(kSchnell);
  lotto.P_WIE_LANGE();
  EXPECT_EQ(lotto.L_ANZAHL_SPIELWOCHEN, kNoEnd);
}

struct LongGame {
  Count draws;  // played before the game goes on
  int yearsX;   // where the years stand after one more draw
};

// However long a game ran, "Unendlich" continues it where every shorter period
// is refused, and the top line shows the full counts inside its field.
TEST_F(GameRun, AGameOfAnyLengthContinuesEndlessly) {
  const LongGame cases[] = {
      {2147483647, 200},     // the largest 32-bit count
      {6442450943, 200},     // far beyond it
      {1000000000000, 192},  // years too long for x 200 end at the field's edge
  };
  for (const LongGame& c : cases) {
    SCOPED_TRACE(c.draws);
    lotto.C_SPIEL_BEGONNEN = 1;
    lotto.L_ZIEHUNG = c.draws;
    io.answer(kRandom);
    typePeriod("100000000");  // the longest typed period is too short
    io.answer(1);
    io.answer(kEndless);
    io.answer(kSchnell);
    io.press(2, 300, 200);
    io.answer(2);  // "Ja" after the first draw
    lotto.P_AUSWAHL(MenuEntry::kContinueGame);
    EXPECT_TRUE(io.scriptDone());
    EXPECT_EQ(io.takeAlerts(), (std::vector<Alert>{kSourceQuestion, kPeriodQuestion, kTooShort, kPeriodQuestion,
                                                   kDisplayQuestion, kStopQuestion}));
    EXPECT_EQ(lotto.L_ANZAHL_SPIELWOCHEN, kNoEnd);
    EXPECT_EQ(lotto.L_ZIEHUNG, c.draws + 1);
    EXPECT_EQ(lotto.L_JAHRE, (c.draws + 1) / 52);
    const std::string draws = std::to_string(c.draws + 1) + " Ziehung";
    const std::string years = std::to_string((c.draws + 1) / 52) + " Jahre";
    EXPECT_EQ(io.screenText(20, 8, static_cast<int>(draws.size())), draws);
    EXPECT_EQ(io.screenText(c.yearsX, 8, static_cast<int>(years.size())), years);
    EXPECT_EQ(io.canvas().pixel(311, 16), kDarkBlue);  // the field's outline stays whole
    io.clearRecords();
  }
}

TEST_F(GameRun, RightClickAnsweredNeinGoesOnAndJaStopsAfterTheDraw) {
  io.answer(kRandom);
  io.answer(kEndless);
  io.answer(kSchnell);
  io.press(2, 300, 200);
  io.answer(1);  // "Nein"
  io.press(2, 300, 200);
  io.answer(2);  // "Ja"
  lotto.P_AUSWAHL(MenuEntry::kNewGame);
  EXPECT_EQ(io.takeAlerts(),
            (std::vector<Alert>{kSourceQuestion, kPeriodQuestion, kDisplayQuestion, kStopQuestion, kStopQuestion}));
  EXPECT_EQ(lotto.L_ZIEHUNG, 2);
  EXPECT_EQ(drawnNumbers(), 14);  // the draw of the "Ja" is complete
  EXPECT_EQ(io.MOUSE_POSITION().x, 300);
  EXPECT_EQ(io.MOUSE_POSITION().y, 360);
  EXPECT_EQ(io.screenText(20, 8, 9), "2 Ziehung");
}

// A click while a big win sounds is answered after that draw, not after the
// draws that would follow before the next look at the window.
TEST_F(GameRun, AClickDuringASignalIsAnsweredAfterItsDraw) {
  constexpr int kTicksPerFiveSignal = 2 + 5;  // two tones, then the pause
  for (const Display display : {kAlles, kSchnell}) {
    SCOPED_TRACE(display);
    if (lotto.C_SPIEL_BEGONNEN == 1) io.answer(1);  // "Neu": results may go
    typeDraw({"1", "2", "3", "4", "5", "40", "41", "0"});
    io.answer(kEndless);
    io.answer(display);
    io.waitTicks(3 * kTicksPerFiveSignal);
    io.press(2, 300, 200);
    io.answer(2);  // "Ja"
    lotto.P_AUSWAHL(MenuEntry::kNewGame);
    EXPECT_TRUE(io.scriptDone());
    EXPECT_EQ(lotto.L_ZIEHUNG, 3);
    EXPECT_EQ(lotto.L_FUENF(1), 3);
    EXPECT_EQ(io.screenText(20, 8, 9), "3 Ziehung");
    io.clearRecords();
  }
}

// With "Alles" every signal shows the panel as the game stands at its draw,
// however long the quiet draws around it: five hits counted up one by one.
TEST_F(GameRun, AllesShowsThePanelAtEverySignal) {
  typeDraw({"1", "2", "3", "4", "5", "40", "41", "0"});
  typePeriod("4");
  io.answer(kAlles);
  lotto.P_AUSWAHL(MenuEntry::kNewGame);
  ASSERT_TRUE(io.scriptDone());
  ASSERT_EQ(lotto.L_FUENF(1), 4);
  std::vector<std::string> fives;  // the panel's counter of five hits, as drawn
  for (const auto& text : io.texts())
    if (text.x == 98 && text.y == 224) fives.push_back(text.text.substr(text.text.find_first_not_of(' ')));
  fives.erase(std::unique(fives.begin(), fives.end()), fives.end());
  EXPECT_EQ(fives, (std::vector<std::string>{"1", "2", "3", "4"}));
}

TEST_F(GameRun, SchnellShowsThePanelOncePerSpaceAfterTheNextDraw) {
  struct Case {
    std::vector<int> keys;
    int panels;  // the end always draws one
  };
  const Case cases[] = {
      {{}, 1},
      {{'x'}, 1},            // another key changes nothing
      {{' ', 'x', ' '}, 3},  // one key a draw
  };
  for (const Case& c : cases) {
    io.clearRecords();
    if (lotto.C_SPIEL_BEGONNEN == 1) io.answer(1);  // "Neu": results may go
    io.answer(kRandom);
    io.answer(kOneYear);
    io.answer(kSchnell);
    for (const int key : c.keys) io.key(key);
    lotto.P_AUSWAHL(MenuEntry::kNewGame);
    // Each panel draws the costs line twice: blanks, then the value.
    EXPECT_EQ(textsAt(20, 340), 2 * c.panels);
    EXPECT_TRUE(io.scriptDone());
  }
}

TEST_F(GameRun, TypedDrawsCountTheSameWinEveryDraw) {
  typeDraw({"1", "2", "3", "4", "5", "6", "7", "0"});
  io.answer(kOneYear);
  io.answer(kAlles);
  lotto.P_AUSWAHL(MenuEntry::kNewGame);
  EXPECT_EQ(lotto.L_ZIEHUNG, 52);
  EXPECT_EQ(lotto.L_SECHS(1), 52);
  EXPECT_EQ(lotto.D_GEWINN(1), 52 * 1200000.0);
  EXPECT_EQ(lotto.L_SECHSER(1, 52), 52);
  EXPECT_EQ(drawnNumbers(), 0);
  EXPECT_EQ(io.tones().size(), 52u * 6u);
}

TEST_F(GameRun, LeftClickShowsTheWinHistoryPageByPage) {
  auto typeWinningDraw = [&] { typeDraw({"1", "2", "3", "4", "5", "6", "7", "0"}); };
  lotto.C_TON = 0;
  typeWinningDraw();
  typePeriod("20");
  io.answer(kSchnell);
  lotto.P_AUSWAHL(MenuEntry::kNewGame);
  io.clearRecords();

  typeWinningDraw();
  typePeriod("21");       // one draw to go: no display question
  io.press(1, 300, 200);  // during draw 21
  io.release();
  io.click(50, 35);    // Anna
  io.answer(1);        // "Gewinne"
  io.answer(2);        // "6 er"
  io.click(300, 200);  // next page
  io.click(300, 200);  // done
  lotto.P_AUSWAHL(MenuEntry::kContinueGame);
  EXPECT_TRUE(io.scriptDone());
  std::vector<int> lines;
  for (const auto& text : io.texts())
    if (text.x == 170 && text.text == "Im 0 ten Jahr.") lines.push_back(text.y);
  std::vector<int> expected;
  for (int d = 1; d <= 20; ++d) expected.push_back(70 + 16 * d);
  expected.push_back(86);
  EXPECT_EQ(lines, expected);
  EXPECT_EQ(lotto.L_ZIEHUNG, 21);
  EXPECT_EQ(io.screenText(370, 8, 35), " Bitte im Menü auswählen !         "_cp1252);
  EXPECT_EQ(io.screenText(20, 8, 10), "21 Ziehung");
}

// The run draws what cannot be seen only when it can be seen, and books its
// draws in batches; the screen and the state must end as when everything is
// booked and drawn at every draw.
enum class Played {
  kFullSystem,
  kPartialSystem,
  kTypedDraw,
  kTypedDrawOnPartialSystem,
  kTypedBigWinOnPartialSystem,  // rows of five hits every draw
  kWinningsNearTheirExactEnd
};

bool typed(Played played) {
  return played == Played::kTypedDraw || played == Played::kTypedDrawOnPartialSystem ||
         played == Played::kTypedBigWinOnPartialSystem;
}

struct LazyCase {
  int display;
  Played played;
};

class LazyDrawing : public ::testing::TestWithParam<LazyCase> {};

void prepare(Lotto& game, const LazyCase& setup) {
  const bool partial = setup.played == Played::kPartialSystem || setup.played == Played::kTypedDrawOnPartialSystem ||
                       setup.played == Played::kTypedBigWinOnPartialSystem;
  GameSetup tickets;
  for (int p = 1; p <= (partial ? 4 : 3); ++p) {
    tickets.names.push_back("S" + std::to_string(p));
    tickets.tips.emplace_back();
    for (int m = 1; m <= (partial ? 10 : 9); ++m) tickets.tips.back().push_back((p - 1) * 12 + m);
  }
  if (partial) {
    // Rows of six positions out of ten; row 7 names position 3 twice.
    for (int r = 1; r <= 40; ++r) {
      tickets.rows.emplace_back();
      for (int j = 1; j <= 6; ++j) tickets.rows.back()[static_cast<std::size_t>(j - 1)] = (r + 3 * j) % 10 + 1;
    }
    tickets.rows[6][1] = tickets.rows[6][0];
  }
  game.setUpGame(tickets);
  game.C_TON = 1;
  game.L_ZAHLEN_EINGABE = 2;
  if (typed(setup.played)) {
    // Full: four hits for the first player, three with the bonus number for
    // the second. Partial: the first player's row 1 holds 1, 4, 5, 7, 8 and
    // 10: four hits there, three with the bonus number in other rows; or
    // five hits there.
    const int full[] = {1, 2, 3, 4, 13, 14, 15};
    const int partial[] = {1, 4, 5, 7, 13, 14, 8};
    const int big[] = {1, 4, 5, 7, 8, 13, 6};
    const int* numbers = setup.played == Played::kTypedDraw                  ? full
                         : setup.played == Played::kTypedDrawOnPartialSystem ? partial
                                                                             : big;
    for (int k = 1; k <= 7; ++k) game.L_LOTTO_ZAHL(k) = numbers[k - 1];
    game.L_SUPERZAHL = 2;
    game.L_ZAHLEN_EINGABE = 1;
  }
  // Past 2^57 a double holds only multiples of 32.
  if (setup.played == Played::kWinningsNearTheirExactEnd)
    for (int p = 1; p <= game.L_ANZAHL; ++p) game.D_GEWINN(p) = 144115188075855872.0 - 2000.0 * p;
  game.L_SCHNELL = setup.display;
  game.L_ANZAHL_SPIELWOCHEN = 3000;
}

TEST_P(LazyDrawing, EndsAsIfEveryDrawWereShown) {
  ScriptedPrimitives lazyIo(7), eagerIo(7);
  Lotto lazy(lazyIo), eager(eagerIo);
  const LazyCase setup = GetParam();
  prepare(lazy, setup);
  prepare(eager, setup);
  lazy.P_SPIELEN();

  // Every step of every draw, drawn as it comes.
  eager.P_B_OXEN();
  eager.P_BILDSCHIRM();
  eager.drawMessage(370, "  Info links / Abbruch rechts !      ");
  eager.C_SPIEL_BEGONNEN = 1;
  do {
    ++eager.L_ZIEHUNG;
    eagerIo.SET_COLOR(eager.C_BLAU);
    eagerIo.DRAW_TEXT(20, 8, std::to_string(eager.L_ZIEHUNG) + " Ziehung");
    eager.L_JAHRE = eager.L_ZIEHUNG / 52;
    eagerIo.DRAW_TEXT(200, 8, std::to_string(eager.L_JAHRE) + " Jahre");
    eagerIo.SET_COLOR(0);
    eager.L_TREFFER.renew();
    if (eager.L_ZAHLEN_EINGABE == 2) eager.P_ZAHLEN_ZIEHEN();
    eager.P_ZAHLEN_VERGLEICHEN();
    if (eager.L_SCHNELL == 1) eager.P_TREFFER_PRINTEN();
  } while (eager.L_ZIEHUNG < eager.L_ANZAHL_SPIELWOCHEN);
  eager.P_TREFFER_PRINTEN();
  eagerIo.SET_COLOR(eager.C_H_ROT);
  eager.drawMessage(370, " Bitte im Menü auswählen !"_cp1252);
  eagerIo.SET_COLOR(0);

  expectSamePlay(lazy, eager);
  EXPECT_EQ(lazy.D_SALDO, eager.D_SALDO);
  EXPECT_EQ(lazy.L_PROZENT, eager.L_PROZENT);
  EXPECT_EQ(playedSignals(lazyIo), playedSignals(eagerIo));
  Count big = 0;  // wins of every kind
  for (int p = 1; p <= lazy.L_ANZAHL; ++p) big += lazy.L_FUENF(p) + lazy.L_FUENFZ(p) + lazy.L_SECHS(p);
  if (!typed(setup.played) || setup.played == Played::kTypedBigWinOnPartialSystem) {
    EXPECT_GT(big, 0);
  }
  EXPECT_GT(lazy.L_DREI(1) + lazy.L_DREIZ(1) + lazy.L_VIER(1), 0);
  bool same = true;
  for (int y = 0; y < kCanvasHeight && same; ++y)
    for (int x = 0; x < kCanvasWidth && same; ++x) same = lazyIo.canvas().pixel(x, y) == eagerIo.canvas().pixel(x, y);
  EXPECT_TRUE(same);
}

INSTANTIATE_TEST_SUITE_P(AllesAndSchnell, LazyDrawing,
                         ::testing::Values(LazyCase{1, Played::kFullSystem}, LazyCase{2, Played::kFullSystem},
                                           LazyCase{1, Played::kPartialSystem}, LazyCase{2, Played::kPartialSystem},
                                           LazyCase{1, Played::kTypedDraw}, LazyCase{2, Played::kTypedDraw},
                                           LazyCase{2, Played::kTypedDrawOnPartialSystem},
                                           LazyCase{2, Played::kTypedBigWinOnPartialSystem},
                                           LazyCase{2, Played::kWinningsNearTheirExactEnd}));

}  // namespace
}  // namespace lotto
