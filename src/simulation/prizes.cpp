#include "game/lotto.h"
#include "simulation/booking.h"

namespace lotto {
namespace {

// Beyond its capacity a history is not written; the counter goes on.
bool recorded(const Table2<std::int64_t>& history, int player, Count entry) {
  return entry <= history.columns() && history.contains(player, static_cast<int>(entry));
}

void record(Table2<std::int64_t>& history, int player, Count entry, std::int64_t draw) {
  if (recorded(history, player, entry)) history(player, static_cast<int>(entry)) = draw;
}

}  // namespace

bool recordsWin(const GameState& game, WinClass winClass, int player) {
  switch (winClass) {
    case WinClass::kFive:
      return recorded(game.L_FUENFER, player, game.L_FUENF(player) + 1);
    case WinClass::kFiveBonus:
      return recorded(game.L_FUENFERZ, player, game.L_FUENFZ(player) + 1);
    case WinClass::kSix:
      return recorded(game.L_SECHSER, player, game.L_SECHS(player) + 1);
    case WinClass::kSixSuper:
      return recorded(game.L_SECHSERS, player, game.L_SECHSS(player) + 1);
    case WinClass::kThree:
    case WinClass::kThreeBonus:
    case WinClass::kFour:
      break;
  }
  return false;  // the common classes keep no history
}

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

std::int32_t Lotto::P_GEWINN_BERECHNUNG(int player, int hits, bool bonus) {
  const BestClass best = bestClass(hits, bonus, player == L_SUPERZAHL);
  if (!best.wins) return 0;
  countWin(*this, best.winClass, player);
  std::int32_t amount = classAmount(best.winClass);
  // A full system wins the amount of the best class in all its rows; outside
  // 6..13 numbers it has no rule and wins the amount once.
  if (C_VOLL_SYS == 1 && L_MENGE_SY_ZAHLEN >= kFullSystemMin && L_MENGE_SY_ZAHLEN <= kFullSystemMax) {
    const FullSystemRule rule = fullSystemRule(L_MENGE_SY_ZAHLEN, hits, bonus);
    amount = amount * rule.rows + rule.addend;
  }
  D_GEWINN(player) += amount;
  return amount;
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
