#include "shell/lotto.h"

namespace lotto {

void Lotto::P_AUSGABEN_BERECHNUNG() {}

}  // namespace lotto
