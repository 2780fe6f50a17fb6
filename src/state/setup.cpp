#include "shell/lotto.h"

namespace lotto {

void Lotto::P_EINGABE() {}

void Lotto::P_WAHL_1() {}

void Lotto::P_NEUE_ZAHLEN() {}

}  // namespace lotto
