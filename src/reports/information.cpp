#include "shell/lotto.h"

namespace lotto {

void Lotto::P_INFORMATION() {}

void Lotto::P_IN_FO() {}

}  // namespace lotto
