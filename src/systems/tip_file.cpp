#include "shell/lotto.h"

namespace lotto {

void Lotto::P_DAT_SICHERN() {}

void Lotto::P_ST_RING() {}

void Lotto::P_TIPZAHLEN_LADEN() {}

}  // namespace lotto
