// A seeded game is the same game on any number of threads: the draws come
// from chunks of the draw stream, played anywhere and merged in draw order.
#include <gtest/gtest.h>
#include <sys/resource.h>
#include <unistd.h>

#include <functional>
#include <memory>
#include <string>
#include <system_error>
#include <thread>
#include <vector>

#include "game/lotto.h"
#include "game/menu_entry.h"
#include "own_user.h"
#include "platform/cp1252_literal.h"
#include "platform/scripted/scripted_primitives.h"
#include "same_results.h"
#include "simulation/draw_batch.h"
#include "simulation/thread_pool.h"
#include "state/game_setup.h"

namespace lotto {
namespace {

using Alert = ScriptedPrimitives::Alert;

// Full systems of 13 numbers or a partial system of 20 rows over 10, for
// four players whose numbers overlap, so that big wins come often; random
// draws, "Schnell", the sound on.
void prepare(Lotto& game, bool partial) {
  GameSetup setup;
  const int numbers = partial ? 10 : 13;
  for (int p = 1; p <= 4; ++p) {
    setup.tips.emplace_back();
    for (int m = 1; m <= numbers; ++m) setup.tips.back().push_back((p - 1) * 3 + m);
  }
  if (partial)
    for (int r = 1; r <= 20; ++r) {
      setup.rows.emplace_back();
      for (int j = 1; j <= 6; ++j) setup.rows.back()[static_cast<std::size_t>(j - 1)] = (r + 3 * j) % 10 + 1;
    }
  game.setUpGame(setup);
  game.C_TON = 1;
  game.L_ZAHLEN_EINGABE = 2;
  game.L_SCHNELL = 2;
}

// A seeded game on so many threads, ready to play.
struct SeededGame {
  SeededGame(int threads, bool partial) {
    io.recordTexts(false);
    game.runThreads = threads;
    prepare(game, partial);
  }
  // Plays on until the draw `period`.
  void playTo(Count period) {
    game.L_ANZAHL_SPIELWOCHEN = period;
    game.P_SPIELEN();
  }

  ScriptedPrimitives io{11};
  Lotto game{io};
};

class Threads : public ::testing::TestWithParam<bool> {};

TEST_P(Threads, OneTwoAndAllThreadsPlayTheSameGame) {
  // Two runs, the second going on in the middle of a chunk.
  constexpr std::int32_t kPeriods[] = {kChunkDraws + 100000, 3 * kChunkDraws + 1};
  SeededGame alone(1, GetParam());
  for (const std::int32_t period : kPeriods) alone.playTo(period);
  ASSERT_EQ(alone.game.L_ZIEHUNG, kPeriods[1]);
  Count big = 0;  // the merge books them in order: histories and signals
  for (int p = 1; p <= 4; ++p) big += alone.game.L_FUENF(p) + alone.game.L_FUENFZ(p) + alone.game.L_SECHS(p);
  ASSERT_GT(big, 20);
  for (const int threads : {2, ThreadPool::hardwareThreads()}) {
    SCOPED_TRACE(threads);
    SeededGame run(threads, GetParam());
    for (const std::int32_t period : kPeriods) run.playTo(period);
    expectSamePlay(run.game, alone.game);
    EXPECT_EQ(playedSignals(run.io), playedSignals(alone.io));
  }
}

// With the sound off a run of "Alles" goes to the workers as well, its
// panel drawn of the merged game, which ends as on this thread alone.
TEST_P(Threads, AllesWithTheSoundOffPlaysTheSameGameOnAnyThreads) {
  constexpr std::int32_t kPeriod = 3 * kChunkDraws + 100000;
  auto play = [&](int threads) {
    auto run = std::make_unique<SeededGame>(threads, GetParam());
    run->game.C_TON = 0;
    run->game.L_SCHNELL = 1;
    run->playTo(kPeriod);
    return run;
  };
  const auto alone = play(1);
  ASSERT_EQ(alone->game.L_ZIEHUNG, kPeriod);
  const auto all = play(ThreadPool::hardwareThreads());
  expectSamePlay(all->game, alone->game);
  EXPECT_EQ(all->game.D_SALDO, alone->game.D_SALDO);
  EXPECT_EQ(all->game.L_PROZENT, alone->game.L_PROZENT);
}

// The user stops while a big win of the second chunk sounds: the run on the
// workers ends after the same draw as the one on this thread, and both
// games go on with the same draws.
TEST_P(Threads, AStopDuringASignalEndsTheRunAfterTheSameDrawOnAnyThreads) {
  // Ticks of the signals in about a chunk and a half.
  const int ticksBeforeTheClick = (GetParam() ? 1000 : 11000) * static_cast<int>(kChunkDraws >> 16);
  auto stopAndGoOn = [&](SeededGame& run, const std::function<void()>& stopped) {
    run.io.waitTicks(ticksBeforeTheClick);
    run.io.press(2, 300, 200);
    run.io.answer(2);  // "Ja"
    run.playTo(kEndlessPeriod);
    EXPECT_TRUE(run.io.scriptDone());
    stopped();
    run.playTo(run.game.L_ZIEHUNG + 100000);  // "Spiel fortsetzen"
  };
  SeededGame alone(1, GetParam());
  GameState stopped;
  std::vector<int> signals;
  stopAndGoOn(alone, [&] {
    stopped = alone.game;
    signals = playedSignals(alone.io);
  });
  ASSERT_GT(stopped.L_ZIEHUNG, kChunkDraws);
  ASSERT_NE(stopped.L_ZIEHUNG % kChunkDraws, 0);
  for (const int threads : {2, ThreadPool::hardwareThreads()}) {
    SCOPED_TRACE(threads);
    SeededGame run(threads, GetParam());
    stopAndGoOn(run, [&] {
      expectSamePlay(run.game, stopped);
      EXPECT_EQ(playedSignals(run.io), signals);
    });
    expectSamePlay(run.game, alone.game);
  }
}

// Memory runs out while a big win of the second chunk is booked: the run
// ends after the draw before it, on the workers as on this thread, keeping
// all it booked, as a game that was played just so far; it goes on with
// the same draws.
TEST_P(Threads, AFailedBookingEndsTheRunAfterTheLastWholeDraw) {
  const int tonesBeforeTheFailure = (GetParam() ? 300 : 2500) * static_cast<int>(kChunkDraws >> 16);
  const Alert outOfMemory{
      3, " |   Fehler bei der Ausführung|   Nicht genügend Arbeitsspeicher oder zu viele Prozesse"_cp1252, 1, "OK"};
  for (const int threads : {1, ThreadPool::hardwareThreads()}) {
    SCOPED_TRACE(threads);
    SeededGame run(threads, GetParam());
    run.io.answer(2);  // "Zufall"
    run.io.answer(4);  // "Unendlich"
    run.io.answer(2);  // "Schnell"
    run.io.answer(1);  // "OK" to the failure
    run.io.failToneAfter(tonesBeforeTheFailure);
    run.game.P_AUSWAHL(MenuEntry::kNewGame);
    EXPECT_TRUE(run.io.scriptDone());
    EXPECT_EQ(run.io.alerts().back(), outOfMemory);
    ASSERT_GT(run.game.L_ZIEHUNG, kChunkDraws);
    EXPECT_EQ(run.game.C_SPIEL_BEGONNEN, 1);
    EXPECT_EQ(run.game.L_JAHRE, run.game.L_ZIEHUNG / 52);

    SeededGame clean(1, GetParam());
    clean.playTo(run.game.L_ZIEHUNG);
    expectSamePlay(run.game, clean.game);
    for (SeededGame* going : {&run, &clean}) going->playTo(going->game.L_ZIEHUNG + 100000);  // "Spiel fortsetzen"
    expectSamePlay(run.game, clean.game);
  }
}

// A typed big win whose booking fails at its first signal leaves the hits
// as the draw before left them: a run of no hits, then one of six for the
// first player, which ends before its first draw.
TEST(FailedBooking, LeavesTheHitsOfTheDrawBefore) {
  SeededGame run(1, false);
  run.game.L_ZAHLEN_EINGABE = 1;
  for (int k = 1; k <= 7; ++k) run.game.L_LOTTO_ZAHL(k) = 39 + k;
  run.playTo(1);
  const auto noHits = run.game.L_TREFFER;
  ASSERT_EQ(noHits(1) + noHits(2) + noHits(3) + noHits(4), 0);
  for (int k = 1; k <= 7; ++k) run.game.L_LOTTO_ZAHL(k) = k;
  run.io.failToneAfter(0);
  run.io.answer(1);  // "OK" to the failure
  run.playTo(52);
  EXPECT_TRUE(run.io.scriptDone());
  EXPECT_EQ(run.game.L_ZIEHUNG, 1);
  EXPECT_EQ(run.game.L_TREFFER, noHits);
  EXPECT_EQ(run.game.L_SECHS(1) + run.game.L_SECHSS(1), 0);
}

// Plays three chunks of draws on eight threads as `user` under a limit on
// processes and compares the game with one played on one thread; 0 if they
// and the boxes shown are the same.
int playUnderProcessLimit(uid_t user, rlim_t processes, bool partial, const std::vector<Alert>& boxes) {
  constexpr std::int32_t kPeriod = 3 * kChunkDraws + 1;
  SeededGame alone(1, partial);
  alone.playTo(kPeriod);

  const rlimit limit{processes, processes};
  if (::setrlimit(RLIMIT_NPROC, &limit) != 0 || ::setuid(user) != 0) return 2;
  SeededGame run(8, partial);
  for (std::size_t box = 0; box < boxes.size(); ++box) run.io.answer(1);
  run.playTo(kPeriod);
  expectSamePlay(run.game, alone.game);
  EXPECT_EQ(run.io.alerts(), boxes);
  return ::testing::Test::HasFailure() ? 1 : 0;
}

// With a limit on processes, the workers that start play the run; when not
// one starts, the stop box says why and this thread plays it alone. It is
// the same game either way. The limit binds a user of its own only.
TEST_P(Threads, WorkersThatCannotStartLeaveTheGameAsItIs) {
  if (::geteuid() != 0) GTEST_SKIP() << "needs root to become a user of its own";
  const Alert refused{
      3,
      " |   Fehler Nr. 11 beim Starten der|   Rechenthreads: Nicht genügend Arbeitsspeicher oder zu "_cp1252
      "viele Prozesse",
      1, "OK"};
  const OwnUser three, one;
  ASSERT_TRUE(three.id() != 0 && one.id() != 0) << "every user id of the tests is taken";
  // Three processes: this one and two workers, one of which ends again.
  EXPECT_EXIT(std::_Exit(playUnderProcessLimit(three.id(), 3, GetParam(), {})), ::testing::ExitedWithCode(0), "");
  // One: no worker.
  EXPECT_EXIT(std::_Exit(playUnderProcessLimit(one.id(), 1, GetParam(), {refused})), ::testing::ExitedWithCode(0), "");
}

INSTANTIATE_TEST_SUITE_P(FullAndPartial, Threads, ::testing::Values(false, true));

// A pool that the system refuses a worker leaves the room of one thread to
// the program, whose window, dialogs or sound may need one during the run;
// it plays with the workers that stay. The limit binds a user of its own.
TEST(ThreadPool, LeavesRoomForAThreadOfTheProgram) {
  if (::geteuid() != 0) GTEST_SKIP() << "needs root to become a user of its own";
  auto underTheLimit = [] {
    const rlimit threeThreadsMore{4, 4};
    if (::setrlimit(RLIMIT_NPROC, &threeThreadsMore) != 0 || ::setuid(54330) != 0) return 2;
    ThreadPool pool(8, 2);
    bool played = false;
    pool.run(1, [&] { played = true; });
    pool.wait(1);
    try {
      std::thread([] {}).join();
    } catch (const std::system_error&) {
      return 1;
    }
    return played ? 0 : 3;
  };
  EXPECT_EXIT(std::_Exit(underTheLimit()), ::testing::ExitedWithCode(0), "");
}

}  // namespace
}  // namespace lotto
