/*
 * Books a win and sounds its signal: the booking comes first, then the class it returns picks the
 * tones, from five hits up and only while C_TON is 1.
 */
#include "game/lotto.h"
#include "simulation/booking.h"

namespace lotto {

std::int32_t Lotto::P_GEWINN_BERECHNUNG(int player, int hits, bool bonus) {
  const Prize prize = bookWin({*this, *this, *this, *this}, player, hits, bonus);
  // A Prize that does not win still holds a class, kThree by default, so `wins` is asked first.
  if (prize.wins) soundSignal(prize.winClass);
  return prize.amount;
}

void Lotto::soundSignal(WinClass winClass) {
  if (C_TON != 1) return;
  switch (winClass) {
    case WinClass::kFive:
      return P_PFEIFE_FUENF();
    case WinClass::kFiveBonus:
      return P_PFEIFE_FUENFZ();
    case WinClass::kSix:
      return P_PFEIFE_SECHS();
    case WinClass::kSixSuper:
      return P_PFEIFE_SECHSSZ();
    case WinClass::kThree:
    case WinClass::kThreeBonus:
    case WinClass::kFour:
      return;
  }
}

namespace {

// One signal: `groups` times the tones, one tick each, then a pause.
template <std::size_t N>
void playSignal(Primitives& io, const int (&tonesHz)[N], int groups) {
  // For kSixSuper, 8 groups of two tones make 16 SOUND calls before the one pause.
  for (int group = 1; group <= groups; ++group)
    for (const int tone : tonesHz) io.SOUND(tone, 0);
  io.PAUSE(5);
}

}  // namespace

void Lotto::P_PFEIFE_FUENF() { playSignal(io, {2000}, 2); }

void Lotto::P_PFEIFE_FUENFZ() { playSignal(io, {800, 600}, 2); }

void Lotto::P_PFEIFE_SECHS() { playSignal(io, {3200, 2800}, 3); }

void Lotto::P_PFEIFE_SECHSSZ() { playSignal(io, {3200, 2800}, 8); }

}  // namespace lotto
