// The run's evaluation against the plainest form of the comparison: loops
// over drawn numbers, players and positions, one step after the other, with
// the bookings of P_AUSWERTUNG and P_GEWINN_BERECHNUNG. Draws come from a small
// pool, so that big wins, repeated and stray positions and every Superzahl
// occur often.
#include <gtest/gtest.h>

#include <algorithm>
#include <numeric>
#include <random>
#include <vector>

#include "game/lotto.h"
#include "platform/scripted/scripted_primitives.h"
#include "same_results.h"

namespace lotto {
namespace {

struct Configuration {
  bool full;
  int numbers;
  int players;
  int rows;
  bool oddRows;  // rows that name a position twice or one outside 1..n
};

void prepare(Lotto& game, const Configuration& setup, unsigned seed) {
  std::mt19937 random(seed);
  game.C_TON = 1;
  game.P_V_AR_LOESCHEN();
  game.L_ANZAHL = setup.players;
  game.L_MENGE_SY_ZAHLEN = setup.numbers;
  game.P_TIPZAHLEN_LOESCHEN();
  std::vector<int> pool(16);
  for (int p = 1; p <= setup.players; ++p) {
    std::iota(pool.begin(), pool.end(), 1);
    std::shuffle(pool.begin(), pool.end(), random);
    for (int m = 1; m <= setup.numbers; ++m) game.L_TIP_ZAHLEN(p, m) = pool[static_cast<std::size_t>(m - 1)];
  }
  game.C_VOLL_SYS = setup.full ? 1 : 0;
  if (setup.full) return;
  game.L_SYS_REIHEN = setup.rows;
  game.L_SYS_ZAHLEN.create(6, setup.rows);
  std::vector<int> positions(static_cast<std::size_t>(setup.numbers));
  for (int r = 1; r <= setup.rows; ++r) {
    std::iota(positions.begin(), positions.end(), 1);
    std::shuffle(positions.begin(), positions.end(), random);
    for (int j = 1; j <= 6; ++j) game.L_SYS_ZAHLEN(j, r) = positions[static_cast<std::size_t>(j - 1)];
    if (setup.oddRows && random() % 4 == 0) game.L_SYS_ZAHLEN(1 + random() % 6, r) = game.L_SYS_ZAHLEN(1, r);
    if (setup.oddRows && random() % 8 == 0) game.L_SYS_ZAHLEN(1 + random() % 6, r) = 60;
  }
}

// The comparison one step after the other, without masks or tables.
void compareLiterally(Lotto& game) {
  if (game.C_VOLL_SYS == 1) {
    for (int d = 1; d <= 6; ++d)
      for (int p = 1; p <= game.L_ANZAHL; ++p)
        for (int m = 1; m <= game.L_MENGE_SY_ZAHLEN; ++m)
          if (game.L_LOTTO_ZAHL(d) == game.L_TIP_ZAHLEN(p, m)) ++game.L_TREFFER(p);
    game.P_AUSWERTUNG();
    return;
  }
  for (int r = 1; r <= game.L_SYS_REIHEN; ++r)
    for (int p = 1; p <= game.L_ANZAHL; ++p) {
      int hits = 0;
      for (int d = 1; d <= 6; ++d)
        for (int j = 1; j <= 6; ++j) {
          const int k = game.L_SYS_ZAHLEN(j, r);
          if (k >= 1 && k <= game.L_MENGE_SY_ZAHLEN && game.L_LOTTO_ZAHL(d) == game.L_TIP_ZAHLEN(p, k)) ++hits;
        }
      game.P_GEWINN_BERECHNUNG(p, hits, game.P_ZUSATZ_ZAHL(p, r));
    }
}

TEST(EvaluationReference, TheRunsEvaluationDoesWhatTheLiteralComparisonDoes) {
  std::mt19937 random(5);
  for (int setupNumber = 0; setupNumber < 200; ++setupNumber) {
    const bool full = setupNumber % 2 == 1;
    const Configuration setup{full, full ? 6 + (setupNumber / 2) % 8 : 6 + (setupNumber / 2) % 7, 1 + setupNumber % 4,
                              1 + static_cast<int>(random() % 20), setupNumber % 3 == 0};
    SCOPED_TRACE(setupNumber);
    ScriptedPrimitives fastIo(1), literalIo(1);
    Lotto fast(fastIo), literal(literalIo);
    prepare(fast, setup, static_cast<unsigned>(setupNumber));
    prepare(literal, setup, static_cast<unsigned>(setupNumber));
    std::vector<int> pool(20);
    for (int draw = 1; draw <= 150; ++draw) {
      std::iota(pool.begin(), pool.end(), 1);
      std::shuffle(pool.begin(), pool.end(), random);
      const int superzahl = static_cast<int>(random() % 12);
      for (Lotto* game : {&fast, &literal}) {
        for (int k = 1; k <= 7; ++k) game->L_LOTTO_ZAHL(k) = pool[static_cast<std::size_t>(k - 1)];
        game->L_SUPERZAHL = superzahl;
        game->L_ZIEHUNG = draw;
        game->L_TREFFER.renew();
      }
      fast.P_ZAHLEN_VERGLEICHEN();
      compareLiterally(literal);
      expectSameResults(fast, literal);
      EXPECT_EQ(playedSignals(fastIo), playedSignals(literalIo));
      if (HasFailure()) return;  // the first differing draw tells the story
    }
  }
}

}  // namespace
}  // namespace lotto
