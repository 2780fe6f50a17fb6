#include "shell/lotto.h"

namespace lotto {

void Lotto::P_SYS_SPEICHERN() {}

void Lotto::P_S_YS_STRING() {}

void Lotto::P_SYSTEM_LADEN() {}

void Lotto::P_S_YS_STRING_AUFTEILEN() {}

}  // namespace lotto
