// A seeded run of 100 000 000 random draws on a partial system of 999 rows
// for four players: every counter stays exact, the counts match the odds of
// the classes, and the memory stays flat. It runs in the optimised build.
#include <gtest/gtest.h>
#include <sys/resource.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <numeric>
#include <random>
#include <string>
#include <vector>

#include "game/lotto.h"
#include "platform/scripted/scripted_primitives.h"
#include "reports/statistics.h"
#include "state/game_setup.h"

namespace lotto {
namespace {

constexpr int kRows = 999;
constexpr int kNumbers = 10;
constexpr std::int32_t kDraws = 100000000;
constexpr double kAllDraws = 13983816.0;  // six out of 49

// The chance of each class for one row of six different numbers in one
// draw; with three or five hits the bonus number is one of the 43 numbers
// not drawn, and the Superzahl (1 to 10) is a player's own in a tenth.
using Counter = Array1<Count, kMaxPlayers> GameState::*;

struct ClassOdds {
  Counter counter;
  double chance;
  double amount;
  double tolerance;  // relative; rows share numbers, so big wins come in bunches
};
constexpr double kThree = 20.0 * 12341.0 / kAllDraws;  // C(6,3) C(43,3)
constexpr double kFour = 15.0 * 903.0 / kAllDraws;     // C(6,4) C(43,2)
constexpr double kFive = 6.0 * 43.0 / kAllDraws;       // C(6,5) C(43,1)
constexpr double kSix = 1.0 / kAllDraws;
constexpr ClassOdds kOdds[] = {
    {&GameState::L_DREI, kThree * 40.0 / 43.0, 10, 0.02},
    {&GameState::L_DREIZ, kThree * 3.0 / 43.0, 70, 0.03},
    {&GameState::L_VIER, kFour, 130, 0.03},
    {&GameState::L_FUENF, kFive * 42.0 / 43.0, 7000, 0.10},
    {&GameState::L_FUENFZ, kFive / 43.0, 90000, 0.15},
    {&GameState::L_SECHS, kSix * 0.9, 1200000, 0.5},
    {&GameState::L_SECHSS, kSix * 0.1, 3500000, 0.8},
};

long peakResidentKilobytes() {
  rusage usage{};
  getrusage(RUSAGE_SELF, &usage);
  return usage.ru_maxrss;
}

// `count` rows of six of the positions 1 to `numbers`, each a six-set
// shuffled anew from the seed.
std::vector<std::array<int, 6>> seededRows(int count, int numbers, unsigned seed) {
  std::mt19937 random(seed);
  std::vector<int> positions(static_cast<std::size_t>(numbers));
  std::iota(positions.begin(), positions.end(), 1);
  std::vector<std::array<int, 6>> rows;
  for (int r = 1; r <= count; ++r) {
    std::shuffle(positions.begin(), positions.end(), random);
    rows.emplace_back();
    std::copy_n(positions.begin(), 6, rows.back().begin());
  }
  return rows;
}

// A game started with its first hint answered, the sound off, and set up to
// play `draws` seeded random draws "Schnell".
struct SeededRun {
  SeededRun(std::uint64_t seed, const GameSetup& setup, std::int64_t draws) : io(seed) {
    io.recordTexts(false);
    io.answer(1);
    lotto.startUp();
    lotto.C_TON = 0;
    lotto.setUpGame(setup);
    lotto.L_ZAHLEN_EINGABE = 2;
    lotto.L_SCHNELL = 2;
    lotto.L_ANZAHL_SPIELWOCHEN = draws;
  }
  ScriptedPrimitives io;
  Lotto lotto{io};
};

TEST(LongRun, HundredMillionDrawsOnNineHundredNinetyNineRowsForFourPlayers) {
  // Player p bets the numbers 10 p - 9 to 10 p; the rows are seeded six-sets of positions.
  GameSetup setup;
  for (int p = 1; p <= 4; ++p) {
    setup.tips.emplace_back();
    for (int m = 1; m <= kNumbers; ++m) setup.tips.back().push_back(kNumbers * (p - 1) + m);
  }
  setup.rows = seededRows(kRows, kNumbers, 49);
  SeededRun run(2026, setup, kDraws);
  Lotto& lotto = run.lotto;
  const long before = peakResidentKilobytes();

  lotto.P_SPIELEN();

  EXPECT_LT(peakResidentKilobytes() - before, 100 * 1024) << "the run's memory grew";
  EXPECT_EQ(lotto.L_ZIEHUNG, kDraws);
  EXPECT_EQ(lotto.L_JAHRE, kDraws / 52);
  Count drawn = 0;
  for (int z = 1; z <= 49; ++z) {
    drawn += lotto.L_GEZ_LOTTO_ZAHLEN(z);
    EXPECT_NEAR(static_cast<double>(lotto.L_GEZ_LOTTO_ZAHLEN(z)), 7.0 * kDraws / 49, 0.01 * 7.0 * kDraws / 49) << z;
  }
  EXPECT_EQ(drawn, Count{7} * kDraws);

  const std::pair<const Table2<std::int64_t>*, Counter> histories[] = {
      {&lotto.L_FUENFER, &GameState::L_FUENF},
      {&lotto.L_FUENFERZ, &GameState::L_FUENFZ},
      {&lotto.L_SECHSER, &GameState::L_SECHS},
      {&lotto.L_SECHSERS, &GameState::L_SECHSS},
  };
  for (int p = 1; p <= 4; ++p) {
    SCOPED_TRACE(p);
    double winnings = 0;
    for (const ClassOdds& odds : kOdds) {
      const Count count = (lotto.*odds.counter)(p);
      const double expected = odds.chance * kRows * kDraws;
      EXPECT_NEAR(static_cast<double>(count), expected, odds.tolerance * expected) << "class of " << odds.amount;
      winnings += static_cast<double>(count) * odds.amount;
    }
    EXPECT_EQ(lotto.D_GEWINN(p), winnings);  // whole numbers far below 2^53: exact
    EXPECT_EQ(lotto.D_KOSTEN(p), static_cast<double>(kDraws) * kRows * 1.25);
    EXPECT_EQ(lotto.D_SALDO(p), lotto.D_GEWINN(p) - lotto.D_KOSTEN(p));
    // The histories hold their draws in order up to their capacity; the
    // counters went on beyond it.
    for (const auto& [history, counter] : histories) {
      const Count filled = std::min<Count>(history->columns(), (lotto.*counter)(p));
      for (int k = 1; k <= filled; ++k) {
        ASSERT_GE((*history)(p, k), k == 1 ? 1 : (*history)(p, k - 1));
        ASSERT_LE((*history)(p, k), kDraws);
      }
    }
  }
}

// A thousand million seeded draws on all threads lie in the ranges the odds
// give them: each player's count of each class, and his winnings, within a
// range so wide that the 84 counts and 12 winnings of the three games
// leave it only once in a hundred seeds.
struct Banded {
  const char* name;
  int numbers;
  int rows;  // 0: a full system
};

class InTheirRanges : public ::testing::TestWithParam<Banded> {};

TEST_P(InTheirRanges, AThousandMillionDraws) {
  constexpr Count kBandedDraws = 1000000000;
  constexpr double kLevel = 1 - 0.01 / 96;
  GameSetup setup;
  for (int p = 1; p <= 4; ++p) {
    setup.tips.emplace_back();
    for (int m = 1; m <= GetParam().numbers; ++m) setup.tips.back().push_back((7 * p + 3 * m) % 49 + 1);
  }
  setup.rows = seededRows(GetParam().rows, GetParam().numbers, 7);
  SeededRun run(2027, setup, kBandedDraws);
  Lotto& lotto = run.lotto;
  lotto.P_SPIELEN();
  ASSERT_EQ(lotto.L_ZIEHUNG, kBandedDraws);

  const HistoryView view = lotto.historyView();
  const double z = normalQuantile(1 - (1 - kLevel) / 2);
  for (std::size_t p = 0; p < view.players.size(); ++p) {
    SCOPED_TRACE(p);
    for (std::size_t c = 0; c < kWinClassCount; ++c) {
      const ClassWins& wins = view.players[p].classes[c];
      const CountRange range = countRange(wins.expected, wins.deviation * wins.deviation / wins.expected, kLevel);
      EXPECT_GE(static_cast<double>(wins.achieved), range.low) << c;
      EXPECT_LE(static_cast<double>(wins.achieved), range.high) << c;
    }
    const double winnings = lotto.D_GEWINN(static_cast<int>(p) + 1);
    const double expected = view.meanWin * static_cast<double>(kBandedDraws);
    EXPECT_NEAR(winnings, expected, z * view.winDeviation * std::sqrt(static_cast<double>(kBandedDraws)));
  }
}

INSTANTIATE_TEST_SUITE_P(Systems, InTheirRanges,
                         ::testing::Values(Banded{"six", 6, 0}, Banded{"thirteen", 13, 0}, Banded{"rows", 10, 999}),
                         [](const ::testing::TestParamInfo<Banded>& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace lotto
