#include "game/lotto.h"
#include "simulation/booking.h"

namespace lotto {
namespace {

// Beyond its capacity a history is not written; the counter goes on.
void record(Table2<std::int64_t>& history, int player, Count entry, std::int64_t draw) {
  if (entry <= history.columns() && history.contains(player, static_cast<int>(entry)))
    history(player, static_cast<int>(entry)) = draw;
}

}  // namespace

void countWin(Lotto& game, WinClass winClass, int player) {
  switch (winClass) {
    case WinClass::kThree:
      ++game.L_DREI(player);
      return;
    case WinClass::kThreeBonus:
      ++game.L_DREIZ(player);
      return;
    case WinClass::kFour:
      ++game.L_VIER(player);
      return;
    case WinClass::kFive:
      record(game.L_FUENFER, player, ++game.L_FUENF(player), game.L_ZIEHUNG);
      if (game.C_TON == 1) game.P_PFEIFE_FUENF();
      return;
    case WinClass::kFiveBonus:
      record(game.L_FUENFERZ, player, ++game.L_FUENFZ(player), game.L_ZIEHUNG);
      if (game.C_TON == 1) game.P_PFEIFE_FUENFZ();
      return;
    case WinClass::kSix:
      record(game.L_SECHSER, player, ++game.L_SECHS(player), game.L_ZIEHUNG);
      if (game.C_TON == 1) game.P_PFEIFE_SECHS();
      return;
    case WinClass::kSixSuper:
      record(game.L_SECHSERS, player, ++game.L_SECHSS(player), game.L_ZIEHUNG);
      if (game.C_TON == 1) game.P_PFEIFE_SECHSSZ();
      return;
  }
}

void Lotto::P_GEWINN_BERECHNUNG() {
  const int hits = L_TREFFER(L_SPIELER);
  if (C_VOLL_SYS == 1) {
    // The incoming amount of the best class becomes the win of all rows.
    if (L_MENGE_SY_ZAHLEN < kFullSystemMin || L_MENGE_SY_ZAHLEN > kFullSystemMax || hits < 0 || hits > 6) return;
    const FullSystemRule rule = fullSystemRule(L_MENGE_SY_ZAHLEN, hits, L_ZUSATZZAHL == 1);
    L_GEWINN_HOEHE = L_GEWINN_HOEHE * rule.rows + rule.addend;
    return;
  }
  L_ZUSATZZAHL = 0;
  L_GEWINN_HOEHE = 0;
  if (hits == 3 || hits == 5) P_ZUSATZ_ZAHL();
  const BestClass best = bestClass(hits, L_ZUSATZZAHL == 1, L_SPIELER == L_SUPERZAHL);
  if (best.wins) {
    L_GEWINN_HOEHE = classAmount(best.winClass);
    countWin(*this, best.winClass, L_SPIELER);
  }
  D_GEWINN(L_SPIELER) += L_GEWINN_HOEHE;
}

namespace {

// One signal: `groups` times the tones, one tick each, then a pause.
template <std::size_t N>
void playSignal(Lotto& game, const int (&tonesHz)[N], int groups) {
  for (int group = 1; group <= groups; ++group)
    for (const int tone : tonesHz) game.io.SOUND(tone, 0);
  game.io.PAUSE(5);
}

}  // namespace

void Lotto::P_PFEIFE_FUENF() { playSignal(*this, {2000}, 2); }

void Lotto::P_PFEIFE_FUENFZ() { playSignal(*this, {800, 600}, 2); }

void Lotto::P_PFEIFE_SECHS() { playSignal(*this, {3200, 2800}, 3); }

void Lotto::P_PFEIFE_SECHSSZ() { playSignal(*this, {3200, 2800}, 8); }

}  // namespace lotto
