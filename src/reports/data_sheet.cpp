#include "shell/lotto.h"

namespace lotto {

void Lotto::P_DRUCKEN() {}

}  // namespace lotto
