// With the sound off the big wins of a run are found on the threads that
// play the draws and only counted into the game: the game must end as when
// P_AUSWERTUNG and P_GEWINN_BERECHNUNG book them one by one, which they do
// with the sound on.
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <bit>
#include <string>
#include <utility>
#include <vector>

#include "game/lotto.h"
#include "platform/scripted/scripted_primitives.h"
#include "same_results.h"
#include "simulation/thread_pool.h"
#include "state/game_setup.h"

namespace lotto {
namespace {

struct SilentCase {
  const char* name;
  int players;
  int numbers;      // each player's tip numbers
  bool partial;     // every row of six of the positions 1..8, one row naming 1 twice and one naming 60
  int capacity;     // of every win history; 0: as a new game has them
  double winnings;  // every player's at the start
  Count period;     // the second run ends at the last big win up to this draw
};

class SilentBooking : public ::testing::TestWithParam<SilentCase> {};

// Overlapping tip numbers, random draws, "Schnell".
void prepare(Lotto& game, const SilentCase& setup, bool sound, int capacity) {
  GameSetup tickets;
  for (int p = 1; p <= setup.players; ++p) {
    tickets.tips.emplace_back();
    for (int m = 1; m <= setup.numbers; ++m) tickets.tips.back().push_back((p - 1) * 3 + m);
  }
  if (setup.partial) {
    // Five drawn tip numbers of the positions 1..8 are five hits in three
    // rows at once.
    for (unsigned left = 0; left < 1u << 8; ++left) {
      if (std::popcount(left) != 2) continue;
      std::array<int, 6> row{};
      for (int position = 1, j = 0; position <= 8; ++position)
        if (((left >> (position - 1)) & 1) == 0) row[static_cast<std::size_t>(j++)] = position;
      tickets.rows.push_back(row);
    }
    tickets.rows.push_back({1, 1, 2, 3, 4, 9});
    tickets.rows.push_back({2, 60, 3, 4, 5, 6});
  }
  game.setUpGame(tickets);
  if (capacity > 0)
    for (auto* history : {&game.L_FUENFER, &game.L_FUENFERZ, &game.L_SECHSER, &game.L_SECHSERS})
      history->create(kMaxPlayers, capacity);
  for (int p = 1; p <= setup.players; ++p) game.D_GEWINN(p) = setup.winnings;
  game.C_TON = sound ? 1 : 0;
  game.L_ZAHLEN_EINGABE = 2;
  game.L_SCHNELL = 2;
}

struct SeededGame {
  SeededGame(const SilentCase& setup, int threads, bool sound, int capacity) {
    io.recordTexts(false);
    game.runThreads = threads;
    prepare(game, setup, sound, capacity);
  }
  void playTo(Count period) {
    game.L_ANZAHL_SPIELWOCHEN = period;
    game.P_SPIELEN();
  }

  ScriptedPrimitives io{7};
  Lotto game{io};
};

using Histories = std::array<std::pair<const Table2<std::int64_t>*, const Array1<Count, kMaxPlayers>*>, 4>;
Histories histories(const GameState& game) {
  return {{{&game.L_FUENFER, &game.L_FUENF},
           {&game.L_FUENFERZ, &game.L_FUENFZ},
           {&game.L_SECHSER, &game.L_SECHS},
           {&game.L_SECHSERS, &game.L_SECHSS}}};
}

TEST_P(SilentBooking, BooksTheBigWinsAsTheProceduresDo) {
  const SilentCase& setup = GetParam();
  const Count first = setup.period / 3;  // in the middle of a chunk

  // The draw of the last big win: the run ends after it, with the numbers
  // and hits its booking left.
  SeededGame probe(setup, ThreadPool::hardwareThreads(), true, 0);
  probe.playTo(setup.period);
  Count last = 0;
  bool severalInADraw = false;
  for (const auto& [history, counter] : histories(probe.game))
    for (int p = 1; p <= setup.players; ++p) {
      const int wins = static_cast<int>((*counter)(p));
      ASSERT_LE(wins, history->columns());
      if (wins > 0) last = std::max(last, (*history)(p, wins));
      for (int k = 1; k < wins; ++k) severalInADraw |= (*history)(p, k) == (*history)(p, k + 1);
    }
  ASSERT_GT(last, first);
  EXPECT_EQ(severalInADraw, setup.partial);

  SeededGame booked(setup, 1, true, setup.capacity);
  std::vector<GameState> expected;
  for (const Count period : {first, last}) {
    booked.playTo(period);
    expected.push_back(booked.game);
  }
  ASSERT_FALSE(booked.io.tones().empty());
  bool filled = setup.capacity == 0;
  for (const auto& [history, counter] : histories(booked.game))
    for (int p = 1; p <= setup.players; ++p) filled |= (*counter)(p) > history->columns();
  EXPECT_TRUE(filled);

  for (const int threads : {1, std::max(2, ThreadPool::hardwareThreads())}) {
    SCOPED_TRACE(threads);
    SeededGame silent(setup, threads, false, setup.capacity);
    for (const GameState& state : expected) {
      silent.playTo(state.L_ZIEHUNG);
      expectSamePlay(silent.game, state);
    }
    EXPECT_TRUE(silent.io.tones().empty());
  }
}

// Past 2^57 a double holds only multiples of 32, so the winnings show the
// order in which the rows of a draw are added.
INSTANTIATE_TEST_SUITE_P(Systems, SilentBooking,
                         ::testing::Values(SilentCase{"full6_1", 1, 6, false, 2, 0.0, 1000000},
                                           SilentCase{"full6_4", 4, 6, false, 0, 0.0, 600000},
                                           SilentCase{"full13_1", 1, 13, false, 40, 0.0, 300000},
                                           SilentCase{"full13_4", 4, 13, false, 3, 0.0, 300000},
                                           SilentCase{"partial_4", 4, 10, true, 5, 0.0, 300000},
                                           SilentCase{"partial_4_past2p57", 4, 10, true, 0, 0x1p57, 80000}),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace lotto
