#include "shell/lotto.h"

namespace lotto {

void Lotto::P_ZAHLEN_VERGLEICHEN() {}

void Lotto::P_AUSWERTUNG() {}

void Lotto::P_ZUSATZ_ZAHL() {}

}  // namespace lotto
