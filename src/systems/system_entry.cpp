#include "shell/lotto.h"

namespace lotto {

void Lotto::P_SYSTEM_EINGEBEN() {}

}  // namespace lotto
