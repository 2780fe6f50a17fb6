#include "shell/lotto.h"

namespace lotto {

void Lotto::P_GEWINN_BERECHNUNG() {}

void Lotto::P_PFEIFE_FUENF() {}

void Lotto::P_PFEIFE_FUENFZ() {}

void Lotto::P_PFEIFE_SECHS() {}

void Lotto::P_PFEIFE_SECHSSZ() {}

}  // namespace lotto
