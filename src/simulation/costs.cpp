#include "game/lotto.h"

namespace lotto {
namespace {

constexpr double kRowPrice = 1.25;

}  // namespace

void Lotto::P_AUSGABEN_BERECHNUNG() {
  if (C_VOLL_SYS == 0) {
    D_S_YSTEM = L_SYS_REIHEN * kRowPrice;
    return;
  }
  // Rows of six out of n numbers, for n = 6 .. 13.
  constexpr int kRows[] = {1, 7, 28, 84, 210, 462, 924, 1716};
  if (L_MENGE_SY_ZAHLEN >= 6 && L_MENGE_SY_ZAHLEN <= 13) D_S_YSTEM = kRows[L_MENGE_SY_ZAHLEN - 6] * kRowPrice;
}

}  // namespace lotto
