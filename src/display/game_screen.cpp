#include "shell/lotto.h"

namespace lotto {

void Lotto::P_B_OXEN() {}

void Lotto::P_BILDSCHIRM() {}

}  // namespace lotto
