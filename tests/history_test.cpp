// The window "Lotto - Verlauf" as the game gives it: the menu entry, the
// balance series the run feeds, the view of the game and its live updates.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "platform/cp1252_literal.h"
#include "reports/statistics.h"
#include "scenario.h"
#include "state/game_setup.h"

namespace lotto {
namespace {

const Alert kNotBegun{1, " Das Spiel hat noch nicht begonnen !", 1, "OK"};

// Anna and Bär on a full system of 6 numbers.
class History : public Scenario {
 protected:
  History() {
    chooseFullSystem(6, 2);
    enterNumbers({"Anna", "Bär"_cp1252}, {{1, 2, 3, 4, 5, 6}, {7, 8, 9, 10, 11, 12}});
    io.clearRecords();
  }
  void playARandomYear() {
    io.answer(kRandom);
    io.answer(kOneYear);
    io.answer(kSchnell);
    lotto.P_AUSWAHL(MenuEntry::kNewGame);
  }
  // The view shows the game as the counters and the game screen have it.
  void expectTheGame(const HistoryView& view) {
    EXPECT_EQ(view.draws, lotto.L_ZIEHUNG);
    ASSERT_EQ(view.players.size(), 2u);
    for (int p = 1; p <= 2; ++p) {
      SCOPED_TRACE(p);
      const HistoryPlayer& player = view.players[static_cast<std::size_t>(p - 1)];
      EXPECT_EQ(player.name, lotto.X_NAME(p));
      ASSERT_FALSE(player.balance.empty());
      EXPECT_EQ(player.balance.back().lastDraw, lotto.L_ZIEHUNG);
      EXPECT_EQ(player.balance.back().last, lotto.D_SALDO(p));
      const ClassCounts wins = classCounts(lotto, p);
      for (std::size_t c = 0; c < kWinClassCount; ++c) EXPECT_EQ(player.classes[c].achieved, wins[c]) << c;
    }
    Count drawn = 0;
    for (int number = 1; number <= 49; ++number) {
      EXPECT_EQ(view.numbers[static_cast<std::size_t>(number - 1)], lotto.L_GEZ_LOTTO_ZAHLEN(number)) << number;
      drawn += lotto.L_GEZ_LOTTO_ZAHLEN(number);
    }
    EXPECT_DOUBLE_EQ(view.expectedPerNumber, static_cast<double>(drawn) / 49);
  }
};

TEST_F(History, TheEntryOpensTheWindowOnceAGameHasBegun) {
  EXPECT_EQ(io.menu()[static_cast<std::size_t>(menuIndex(MenuEntry::kHistory))], "  Verlauf ");
  io.answer(1);
  lotto.P_AUSWAHL(MenuEntry::kHistory);  // tip numbers, but no game yet
  EXPECT_EQ(io.takeAlerts(), std::vector<Alert>{kNotBegun});
  EXPECT_EQ(io.historyShows(), 0);

  playARandomYear();
  io.clearRecords();
  lotto.P_AUSWAHL(MenuEntry::kHistory);
  EXPECT_TRUE(io.alerts().empty());
  EXPECT_TRUE(io.historyOpen());
  EXPECT_EQ(io.historyShows(), 1);
  expectTheGame(io.lastHistory());
  EXPECT_EQ(io.lastHistory().players[1].name, "Bär"_cp1252);
}

// An action after which the game is another one shows in the open window.
TEST_F(History, TheOpenWindowFollowsTheMenusActions) {
  playARandomYear();
  lotto.P_AUSWAHL(MenuEntry::kHistory);
  ASSERT_EQ(io.lastHistory().draws, 52);
  io.answer(1);  // "Neu": tip numbers and results are cleared
  chooseFullSystem(6, 2);
  EXPECT_EQ(lotto.L_ZIEHUNG, 0);
  EXPECT_EQ(io.lastHistory().draws, 0);
}

TEST_F(Scenario, TheHistoryIsRefusedWithoutASystemOrPlayers) {
  io.answer(1);
  lotto.P_AUSWAHL(MenuEntry::kHistory);
  EXPECT_EQ(io.takeAlerts(), std::vector<Alert>{kNotBegun});
  EXPECT_FALSE(io.historyOpen());
}

TEST_F(History, AYearShowsEachOfItsDrawsAndANewGameStartsAfresh) {
  playARandomYear();
  const HistoryView year = lotto.historyView();
  expectTheGame(year);
  for (const HistoryPlayer& player : year.players) {
    ASSERT_EQ(player.balance.size(), 52u);
    for (std::int64_t draw = 1; draw <= 52; ++draw) {
      const BalanceSpan& span = player.balance[static_cast<std::size_t>(draw - 1)];
      EXPECT_EQ(span.firstDraw, draw);
      EXPECT_EQ(span.lastDraw, draw);
    }
  }
  EXPECT_EQ(year.expectedPerNumber, 52.0 * 7 / 49);

  io.answer(1);  // "Neu"
  io.answer(kRandom);
  io.answer(kOneDraw);
  lotto.P_AUSWAHL(MenuEntry::kNewGame);
  const HistoryView next = lotto.historyView();
  expectTheGame(next);
  EXPECT_EQ(next.players[0].balance.size(), 1u);
  EXPECT_EQ(next.players[0].balance[0].firstDraw, 1);
}

TEST_F(History, TypedDrawsWinTheSameEveryDrawAndDrawNoNumbers) {
  // Three hits for Anna, none for Bär, every week for 3000 weeks.
  lotto.C_TON = 0;
  typeDraw({"1", "2", "3", "40", "41", "42", "43", "0"});
  typePeriod("3000");
  io.answer(kSchnell);
  lotto.P_AUSWAHL(MenuEntry::kNewGame);
  const HistoryView view = lotto.historyView();
  expectTheGame(view);
  EXPECT_EQ(view.players[0].classes[0].achieved, 3000);
  EXPECT_EQ(view.expectedPerNumber, 0);
  for (int p = 0; p < 2; ++p) {
    const double perDraw = (p == 0 ? 10 : 0) - 1.25;
    for (const BalanceSpan& span : view.players[static_cast<std::size_t>(p)].balance) {
      EXPECT_EQ(span.first, perDraw * static_cast<double>(span.firstDraw));
      EXPECT_EQ(span.last, perDraw * static_cast<double>(span.lastDraw));
      EXPECT_EQ(std::min(span.first, span.last), span.low);
      EXPECT_EQ(std::max(span.first, span.last), span.high);
    }
  }
}

TEST_F(History, TheOpenWindowIsUpdatedDuringARunAndAtItsEndAClosedOneNot) {
  playARandomYear();
  lotto.P_AUSWAHL(MenuEntry::kHistory);
  for (const int threads : {1, 2}) {
    SCOPED_TRACE(threads);
    lotto.runThreads = threads;
    const int before = io.historyUpdates();
    // Longer than two chunks of the draw stream: the workers play most of it.
    lotto.L_ANZAHL_SPIELWOCHEN = lotto.L_ZIEHUNG + 2 * kChunkDraws + 1000;
    lotto.P_SPIELEN();
    EXPECT_GT(io.historyUpdates() - before, 2);
    expectTheGame(io.lastHistory());
  }
  io.closeHistory();
  const int closed = io.historyUpdates();
  lotto.L_ANZAHL_SPIELWOCHEN = lotto.L_ZIEHUNG + 200000;
  lotto.P_SPIELEN();
  EXPECT_EQ(io.historyUpdates(), closed);
}

// Four players on a full system of 13 numbers or on 20 rows over 10
// numbers, overlapping, so that big wins come often.
struct Played {
  bool partial;
  bool sound;
  int display;
  bool typed;
  bool endless = false;  // stopped by the user after some 30000 draws; otherwise 20000 draws
};

void prepare(Lotto& game, const Played& played) {
  GameSetup setup;
  const int numbers = played.partial ? 10 : 13;
  for (int p = 1; p <= 4; ++p) {
    setup.tips.emplace_back();
    for (int m = 1; m <= numbers; ++m) setup.tips.back().push_back((p - 1) * 3 + m);
  }
  if (played.partial)
    for (int r = 1; r <= 20; ++r) {
      setup.rows.emplace_back();
      for (int j = 1; j <= 6; ++j) setup.rows.back()[static_cast<std::size_t>(j - 1)] = (r + 3 * j) % 10 + 1;
    }
  game.setUpGame(setup);
  game.runThreads = 1;  // the workers play pieces of their own
  game.C_TON = played.sound ? 1 : 0;
  game.L_SCHNELL = played.display;
  game.L_ZAHLEN_EINGABE = played.typed ? kTyped : kRandom;
  if (played.typed) {
    const int drawn[] = {4, 5, 6, 7, 30, 31, 8};
    for (int k = 1; k <= 7; ++k) game.L_LOTTO_ZAHL(k) = drawn[k - 1];
  }
}

class Fed : public ::testing::TestWithParam<Played> {};

// The run's series against the balances of the same game played and booked
// draw by draw.
TEST_P(Fed, EveryPointIsTheBalanceAfterItsDraw) {
  ScriptedPrimitives runIo(3), stepIo(3);
  runIo.recordTexts(false), stepIo.recordTexts(false);
  Lotto run(runIo), step(stepIo);
  prepare(run, GetParam());
  prepare(step, GetParam());
  run.L_ANZAHL_SPIELWOCHEN = 20000;
  if (GetParam().endless) {
    runIo.waitTicks(3000);  // of signals
    runIo.press(2, 300, 200);
    runIo.answer(2);  // "Ja"
    run.L_ANZAHL_SPIELWOCHEN = kEndlessPeriod;
  }
  run.P_SPIELEN();
  const Count draws = run.L_ZIEHUNG;
  ASSERT_GT(draws, 10000);

  std::vector<std::vector<double>> balances(4, std::vector<double>{0});
  for (step.L_ZIEHUNG = 1; step.L_ZIEHUNG <= draws; ++step.L_ZIEHUNG) {
    step.L_TREFFER.renew();
    if (!GetParam().typed) step.P_ZAHLEN_ZIEHEN();
    step.P_ZAHLEN_VERGLEICHEN();
    for (int p = 1; p <= 4; ++p)
      balances[static_cast<std::size_t>(p - 1)].push_back(step.D_GEWINN(p) - step.L_ZIEHUNG * step.D_S_YSTEM);
  }
  if (!GetParam().typed) {
    Count big = 0;
    for (int p = 1; p <= 4; ++p) big += run.L_FUENF(p) + run.L_FUENFZ(p) + run.L_SECHS(p) + run.L_SECHSS(p);
    EXPECT_GT(big, 0);
  }

  // Each bucket of the game's period, or of an endless game as it stands,
  // has a point at its end.
  const std::int64_t width = GetParam().endless ? run.balanceHistory.width() : BalanceHistory::widthFor(draws);
  for (int p = 0; p < 4; ++p) {
    SCOPED_TRACE(p);
    const std::vector<double>& balance = balances[static_cast<std::size_t>(p)];
    std::int64_t bucketEnd = width;
    for (const BalanceSpan& span : run.balanceHistory.spans(p)) {
      if (span.lastDraw == bucketEnd) bucketEnd += width;
      ASSERT_EQ(span.first, balance[static_cast<std::size_t>(span.firstDraw)]) << span.firstDraw;
      ASSERT_EQ(span.last, balance[static_cast<std::size_t>(span.lastDraw)]) << span.lastDraw;
      const auto from = balance.begin() + span.firstDraw, to = balance.begin() + span.lastDraw + 1;
      ASSERT_GE(span.low, *std::min_element(from, to));
      ASSERT_LE(span.high, *std::max_element(from, to));
    }
    EXPECT_EQ(bucketEnd, draws / width * width + width);
    // And each logarithmic stretch, one after the other, up to the last.
    const std::vector<BalanceSpan> stretches = run.balanceHistory.logSpans(p);
    std::int64_t stretchEnd = BalanceHistory::stretchEnd(1);
    for (std::size_t s = 0; s + 1 < stretches.size(); ++s) {
      ASSERT_EQ(stretches[s].lastDraw, stretchEnd);
      stretchEnd = BalanceHistory::stretchEnd(stretchEnd + 1);
    }
    EXPECT_EQ(stretches.back().lastDraw, draws);
  }
}

INSTANTIATE_TEST_SUITE_P(Runs, Fed,
                         ::testing::Values(Played{false, false, kSchnell, false}, Played{false, true, kSchnell, false},
                                           Played{false, true, kAlles, false}, Played{true, false, kSchnell, false},
                                           Played{true, true, kAlles, true},
                                           Played{false, true, kSchnell, false, true}));

// What the view shows of a game, as the counters have it.
void expectViewOf(const HistoryView& view, const Lotto& game) {
  ASSERT_EQ(view.draws, game.L_ZIEHUNG);
  ASSERT_EQ(view.players.size(), static_cast<std::size_t>(game.L_ANZAHL));
  for (int p = 1; p <= game.L_ANZAHL; ++p) {
    const HistoryPlayer& player = view.players[static_cast<std::size_t>(p - 1)];
    ASSERT_FALSE(player.balance.empty());
    EXPECT_EQ(player.balance.back().lastDraw, game.L_ZIEHUNG) << p;
    EXPECT_EQ(player.balance.back().last, game.D_GEWINN(p) - game.L_ZIEHUNG * game.D_S_YSTEM) << p;
    const ClassCounts wins = classCounts(game, p);
    for (std::size_t c = 0; c < kWinClassCount; ++c) EXPECT_EQ(player.classes[c].achieved, wins[c]) << p << " " << c;
  }
  for (int number = 1; number <= 49; ++number)
    EXPECT_EQ(view.numbers[static_cast<std::size_t>(number - 1)], game.L_GEZ_LOTTO_ZAHLEN(number)) << number;
}

// The signals of big wins hold a run with the sound on up for seconds: the
// open window follows it after each of them (the script's window is due at
// every look), each view the game whole at its draw, as the same game
// played draw by draw has it there.
TEST(HistoryWithSound, TheOpenWindowFollowsTheRunAfterEveryBigWin) {
  ScriptedPrimitives runIo(3), stepIo(3);
  runIo.recordTexts(false), stepIo.recordTexts(false);
  Lotto run(runIo), step(stepIo);
  for (Lotto* game : {&run, &step}) prepare(*game, Played{false, true, kSchnell, false});
  runIo.showHistory(run.historyView());
  runIo.keepHistoryViews();
  run.L_ANZAHL_SPIELWOCHEN = 20000;
  run.P_SPIELEN();
  Count bigWins = 0;
  for (int p = 1; p <= 4; ++p) bigWins += run.L_FUENF(p) + run.L_FUENFZ(p) + run.L_SECHS(p) + run.L_SECHSS(p);
  const std::vector<HistoryView>& views = runIo.historyViews();
  ASSERT_GE(static_cast<Count>(views.size()), bigWins / 4);
  ASSERT_GT(views.size(), 50u);
  std::size_t next = 0;
  while (next < views.size() && views[next].draws == 0) ++next;  // given before the first draw
  for (step.L_ZIEHUNG = 1; step.L_ZIEHUNG <= run.L_ZIEHUNG && next < views.size(); ++step.L_ZIEHUNG) {
    step.L_TREFFER.renew();
    step.P_ZAHLEN_ZIEHEN();
    step.P_ZAHLEN_VERGLEICHEN();
    for (; next < views.size() && views[next].draws == step.L_ZIEHUNG; ++next) {
      SCOPED_TRACE("the view after draw " + std::to_string(step.L_ZIEHUNG));
      expectViewOf(views[next], step);
      if (::testing::Test::HasFailure()) return;
    }
  }
  EXPECT_EQ(next, views.size());
}

// On the workers the window follows the same, in pieces of a million draws:
// each view is the one of the same game played on this thread at that draw.
TEST(HistoryWithSound, TheOpenWindowFollowsARunOnTheWorkersAfterEveryBigWin) {
  auto viewsOf = [](int threads) {
    ScriptedPrimitives io(3);
    io.recordTexts(false);
    Lotto game(io);
    GameSetup setup;
    for (int p = 1; p <= 4; ++p) {
      setup.tips.emplace_back();
      for (int m = 1; m <= 8; ++m) setup.tips.back().push_back((p - 1) * 8 + m);
    }
    game.setUpGame(setup);
    game.runThreads = threads;
    game.C_TON = 1;
    game.L_SCHNELL = kSchnell;
    game.L_ZAHLEN_EINGABE = kRandom;
    io.showHistory(game.historyView());
    io.keepHistoryViews();
    game.L_ANZAHL_SPIELWOCHEN = kChunkDraws + 20000;
    game.P_SPIELEN();
    return io.historyViews();
  };
  const std::vector<HistoryView> alone = viewsOf(1), workers = viewsOf(2);
  ASSERT_GT(workers.size(), 100u);
  std::size_t matched = 0;
  for (const HistoryView& view : workers) {
    if (view.draws == 0) continue;  // given before the first draw
    const auto same =
        std::find_if(alone.begin(), alone.end(), [&](const HistoryView& a) { return a.draws == view.draws; });
    if (same == alone.end()) continue;
    ++matched;
    SCOPED_TRACE("the view after draw " + std::to_string(view.draws));
    EXPECT_EQ(view.numbers, same->numbers);
    ASSERT_EQ(view.players.size(), same->players.size());
    for (std::size_t p = 0; p < view.players.size(); ++p) {
      EXPECT_EQ(view.players[p].balance.back().last, same->players[p].balance.back().last);
      for (int c = 0; c < kHistoryClasses; ++c)
        EXPECT_EQ(view.players[p].classes[static_cast<std::size_t>(c)].achieved,
                  same->players[p].classes[static_cast<std::size_t>(c)].achieved);
    }
    if (::testing::Test::HasFailure()) return;
  }
  EXPECT_GT(matched, workers.size() * 9 / 10);
}

// The expected wins of a system of six numbers, as the draws of all
// C(49, 6) = 13983816 six numbers and of the bonus number among the 43
// others hold them.
TEST_F(History, TheExpectedWinsOfSixNumbersAreTheLotterysOdds) {
  lotto.C_SPIEL_BEGONNEN = 1;
  lotto.L_ZIEHUNG = 13983816;
  const double expected[] = {229600, 17220, 13545, 252, 6, 0.9, 0.1};
  const HistoryView view = lotto.historyView();
  for (const HistoryPlayer& player : view.players)
    for (std::size_t c = 0; c < kWinClassCount; ++c)
      EXPECT_NEAR(player.classes[c].expected, expected[c], expected[c] * 1e-12) << c;
}

// 49 random draws drew numbers 1 to 5 twice as often as expected and 6 to
// 10 never: a chi-square statistic of 8/7 of 70, which random draws reach
// in a quarter of a percent of games.
TEST_F(History, TheDrawnNumbersAreTestedForEqualChances) {
  lotto.C_SPIEL_BEGONNEN = 1;
  lotto.L_ZIEHUNG = 49;
  for (int number = 1; number <= 49; ++number)
    lotto.L_GEZ_LOTTO_ZAHLEN(number) = number <= 5 ? 14 : number <= 10 ? 0 : 7;
  const HistoryView view = lotto.historyView();
  EXPECT_EQ(view.expectedPerNumber, 7);
  EXPECT_DOUBLE_EQ(view.numberDeviation, std::sqrt(6.0));
  EXPECT_DOUBLE_EQ(view.chiSquare, 80);
  EXPECT_NEAR(view.uniformity, 0.0025553320503898284, 1e-15);

  for (int number = 1; number <= 49; ++number) lotto.L_GEZ_LOTTO_ZAHLEN(number) = 0;
  EXPECT_EQ(lotto.historyView().uniformity, 1);  // typed draws count no numbers
}

struct Odds {
  bool partial;
  int numbers;
  int rows;
};

class ExpectedWins : public ::testing::TestWithParam<Odds> {};

// A long random run wins each class about as often as expected: within
// five standard deviations of a count of independent wins, the rows of a
// partial system, which win together, taken as one.
TEST_P(ExpectedWins, ALongRunWinsAboutAsOftenAsExpected) {
  const Odds odds = GetParam();
  ScriptedPrimitives io(9);
  io.recordTexts(false);
  Lotto game(io);
  GameSetup setup;
  setup.tips.emplace_back();
  for (int m = 1; m <= odds.numbers; ++m) setup.tips.back().push_back(3 * m + 1);
  for (int r = 0; r < odds.rows; ++r) {
    setup.rows.emplace_back();
    for (int j = 0; j < 6; ++j) setup.rows.back()[static_cast<std::size_t>(j)] = (r + 2 * j) % odds.numbers + 1;
  }
  game.setUpGame(setup);
  game.C_TON = 0;
  game.L_ZAHLEN_EINGABE = kRandom;
  game.L_SCHNELL = kSchnell;
  game.L_ANZAHL_SPIELWOCHEN = 1000000;
  game.P_SPIELEN();
  const HistoryView view = game.historyView();
  const double together = odds.partial ? odds.rows : 1;
  for (std::size_t c = 0; c < kWinClassCount; ++c) {
    const ClassWins& wins = view.players[0].classes[c];
    EXPECT_NEAR(static_cast<double>(wins.achieved), wins.expected, 5 * std::sqrt(wins.expected * together) + 1) << c;
    // Within its range, as wide as the 21 counts of the three games together
    // leave a count outside once in a thousand games.
    const CountRange range = countRange(wins.expected, wins.deviation * wins.deviation / wins.expected, 1 - 0.001 / 21);
    EXPECT_GE(static_cast<double>(wins.achieved), range.low) << c;
    EXPECT_LE(static_cast<double>(wins.achieved), range.high) << c;
  }
  EXPECT_GT(view.players[0].classes[3].expected, 10);  // enough fives to tell
}

INSTANTIATE_TEST_SUITE_P(Systems, ExpectedWins,
                         ::testing::Values(Odds{false, 6, 0}, Odds{false, 13, 0}, Odds{true, 12, 30}));

}  // namespace
}  // namespace lotto
