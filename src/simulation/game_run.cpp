#include "shell/lotto.h"

namespace lotto {

void Lotto::P_WIE_LANGE() {}

void Lotto::P_ZEITEINGABE() {}

void Lotto::P_SPIELEN() {}

}  // namespace lotto
