#include "shell/lotto.h"

namespace lotto {

void Lotto::P_GEZOGENE_LOTTOZAHLEN() {}

}  // namespace lotto
