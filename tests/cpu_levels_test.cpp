// A seeded game is the same game at every CPU level: the baseline in lanes
// of a word, or one by one where that is faster, the others in vectors.
// Systems whose tip numbers overlap, so that big wins come often, rows that
// name a position twice or none, and histories so short that the fives soon
// count with the common classes.
#include <gtest/gtest.h>

#include <array>
#include <string>
#include <vector>

#include "game/lotto.h"
#include "platform/cpu_level.h"
#include "platform/scripted/scripted_primitives.h"
#include "same_results.h"
#include "state/game_setup.h"

namespace lotto {
namespace {

struct LevelCase {
  const char* name;
  int players;
  int numbers;  // each player's tip numbers
  bool partial;
  bool sound;
};

class CpuLevels : public ::testing::TestWithParam<LevelCase> {};

GameState play(const LevelCase& setup, CpuLevel level) {
  ScriptedPrimitives io{3};
  io.recordTexts(false);
  Lotto game{io};
  game.cpuLevel = level;
  game.runThreads = 1;
  GameSetup tickets;
  for (int p = 1; p <= setup.players; ++p) {
    tickets.tips.emplace_back();
    for (int m = 1; m <= setup.numbers; ++m) tickets.tips.back().push_back((p - 1) * 2 + m);
  }
  if (setup.partial)
    for (int r = 0; r < 30; ++r) {
      std::array<int, 6> row{};
      for (int j = 0; j < 6; ++j) row[static_cast<std::size_t>(j)] = (r + 3 * j) % setup.numbers + 1;
      if (r % 7 == 0) row[5] = row[0];
      if (r % 11 == 0) row[4] = setup.numbers + 1;
      tickets.rows.push_back(row);
    }
  game.setUpGame(tickets);
  for (auto* history : {&game.L_FUENFER, &game.L_FUENFERZ, &game.L_SECHSER, &game.L_SECHSERS})
    history->create(kMaxPlayers, 4);
  game.C_TON = setup.sound ? 1 : 0;
  game.L_ZAHLEN_EINGABE = 2;
  game.L_SCHNELL = 2;
  game.L_ANZAHL_SPIELWOCHEN = kChunkDraws + 54321;
  game.P_SPIELEN();
  return game;
}

TEST_P(CpuLevels, PlayTheSameGame) {
  const GameState baseline = play(GetParam(), CpuLevel::kBaseline);
  Count big = 0;
  for (int p = 1; p <= GetParam().players; ++p) big += baseline.L_FUENF(p) + baseline.L_FUENFZ(p) + baseline.L_SECHS(p);
  ASSERT_GT(big, 40) << "so few big wins fill no history";
  for (const CpuLevel level : {CpuLevel::kAvx2, CpuLevel::kAvx512}) {
    if (!cpuRuns(level)) continue;
    SCOPED_TRACE(level == CpuLevel::kAvx2 ? "avx2" : "avx512");
    expectSamePlay(play(GetParam(), level), baseline);
  }
}

INSTANTIATE_TEST_SUITE_P(Systems, CpuLevels,
                         ::testing::Values(LevelCase{"full13", 4, 13, false, false},
                                           LevelCase{"full13_2", 2, 13, false, false},
                                           LevelCase{"full8_sound", 4, 8, false, true},
                                           LevelCase{"partial10", 4, 10, true, false},
                                           LevelCase{"partial12_sound", 3, 12, true, true}),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace lotto
