#include "shell/lotto.h"

namespace lotto {

void Lotto::P_TREFFER_PRINTEN() {}

void Lotto::P_PROZ_ENT() {}

}  // namespace lotto
