#include "game/lotto.h"
#include "simulation/booking.h"

namespace lotto {

void countWin(Lotto& game, WinClass winClass, int player) {
  ClassLedger::book(game, winClass, player, game.L_ZIEHUNG);
  if (game.C_TON != 1) return;
  switch (winClass) {
    case WinClass::kFive:
      return game.P_PFEIFE_FUENF();
    case WinClass::kFiveBonus:
      return game.P_PFEIFE_FUENFZ();
    case WinClass::kSix:
      return game.P_PFEIFE_SECHS();
    case WinClass::kSixSuper:
      return game.P_PFEIFE_SECHSSZ();
    case WinClass::kThree:
    case WinClass::kThreeBonus:
    case WinClass::kFour:
      return;
  }
}

std::int32_t Lotto::P_GEWINN_BERECHNUNG(int player, int hits, bool bonus) {
  const Prize prize = Prizes(C_VOLL_SYS == 1, L_MENGE_SY_ZAHLEN).of(hits, bonus, player == L_SUPERZAHL);
  if (!prize.wins) return 0;
  countWin(*this, prize.winClass, player);
  D_GEWINN(player) += prize.amount;
  return prize.amount;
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
