#include "shell/lotto.h"

namespace lotto {

void Lotto::P_ZAHLEN_ZIEHEN() {}

void Lotto::P_ZAHLEN_EINGABE() {}

}  // namespace lotto
