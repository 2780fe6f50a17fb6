// The balance history as the run feeds it.
#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

#include "scenario.h"
#include "state/game_setup.h"

namespace lotto {
namespace {

enum Source { kTyped = 1, kRandom = 2 };
enum Display { kAlles = 1, kSchnell = 2 };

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
  setUpGame(game, setup);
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
  }
}

INSTANTIATE_TEST_SUITE_P(Runs, Fed,
                         ::testing::Values(Played{false, false, kSchnell, false}, Played{false, true, kSchnell, false},
                                           Played{false, true, kAlles, false}, Played{true, false, kSchnell, false},
                                           Played{true, true, kAlles, true},
                                           Played{false, true, kSchnell, false, true}));

}  // namespace
}  // namespace lotto
