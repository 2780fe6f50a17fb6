#include <algorithm>
#include <array>

#include "game/lotto.h"

namespace lotto {
namespace {

constexpr double binomial(int n, int k) {
  if (k < 0 || n < 0 || k > n) return 0;
  double result = 1;
  for (int i = 1; i <= k; ++i) result = result * (n - k + i) / i;
  return result;
}

// The chance of a draw that a set of n different tip numbers wins each
// class as its best, as P_GEWINN_BERECHNUNG counts it: the six drawn
// numbers hit t of the tips with the chance C(n, t) C(49 - n, 6 - t) /
// C(49, 6); the bonus number, drawn from the 43 numbers left, is one of
// the n - t other tips with the chance (n - t) / 43, which splits the
// classes of 3 and 5 hits; the Superzahl 1..10 is the player's with the
// chance 1/10, which splits the class of 6.
std::array<double, kHistoryClasses> classChances(int n) {
  auto hits = [n](int t) { return binomial(n, t) * binomial(49 - n, 6 - t) / binomial(49, 6); };
  auto bonus = [n](int t) { return std::max(n - t, 0) / 43.0; };
  constexpr double kSuperzahl = 0.1;
  const double three = hits(3), five = hits(5), six = hits(6);
  return {three * (1 - bonus(3)), three * bonus(3),       hits(4),         five * (1 - bonus(5)),
          five * bonus(5),        six * (1 - kSuperzahl), six * kSuperzahl};
}

static_assert(kHistoryClasses == kWinClassCount);

}  // namespace

HistoryView makeHistoryView(const Lotto& game) {
  HistoryView view;
  view.draws = game.L_ZIEHUNG;
  view.drawsPerYear = kDrawsPerYear;
  // A full system counts one win a draw, that of all its numbers; a partial
  // one a win in each row of six.
  const bool full = game.C_VOLL_SYS == 1;
  const std::array<double, kHistoryClasses> chances = classChances(full ? game.L_MENGE_SY_ZAHLEN : 6);
  const double trials = static_cast<double>(game.L_ZIEHUNG) * (full ? 1 : std::max(game.L_SYS_REIHEN, 0));
  for (int p = 1; p <= std::clamp(game.L_ANZAHL, 0, kMaxPlayers); ++p) {
    HistoryPlayer& player = view.players.emplace_back();
    player.name = game.X_NAME(p);
    player.balance = game.balanceHistory.spans(p - 1);
    const ClassCounts wins = classCounts(game, p);
    for (std::size_t c = 0; c < kWinClassCount; ++c) player.classes[c] = {wins[c], trials * chances[c]};
  }
  Count drawn = 0;
  for (int number = 1; number <= 49; ++number) {
    view.numbers[static_cast<std::size_t>(number - 1)] = game.L_GEZ_LOTTO_ZAHLEN(number);
    drawn += game.L_GEZ_LOTTO_ZAHLEN(number);
  }
  // Only random draws count their numbers, seven each.
  view.expectedPerNumber = static_cast<double>(drawn) / 49;
  return view;
}

}  // namespace lotto
