/*
 * Picks the vector kernel for a CPU level at run time; null means there is none.
 */
#include "simulation/draw_kernel.h"

namespace lotto {

DrawKernel drawKernel(CpuLevel level) {
  switch (level) {
    case CpuLevel::kAvx2:
      return playGroupsAvx2;
    case CpuLevel::kAvx512:
      return playGroupsAvx512;
    case CpuLevel::kBaseline:
      break;
  }
  return nullptr;
}

}  // namespace lotto
