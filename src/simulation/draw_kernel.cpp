/*
 * Hands a vector kernel its view of a partial system's table and picks the kernel for a CPU level.
 */
#include "simulation/draw_kernel.h"

#include "simulation/partial_table.h"

namespace lotto {

KernelSystem partialKernelSystem(const PartialTable& table) {
  KernelSystem system;
  system.players = table.playerCount;
  system.partial = true;
  // Rounds down, so a flush never comes later than the fields allow: 100 draws in lanes of 8 would
  // give 12 groups.
  system.flushGroups = table.flushDraws / kDrawLanes;
  for (int p = 0; p < table.playerCount; ++p) {
    const PartialTable::Player& player = table.players[static_cast<std::size_t>(p)];
    system.tips[p] = player.tips;
    // Borrowed pointers: the table must outlive the returned system.
    system.entries[p] = player.entries.data();
    system.bigEntries[p] = player.bigEntries.data();
    system.stride[p] = player.stride;
    system.bonusPosition[p] = player.bonusPosition.data();
    system.fewestCounted[p] = player.fewestCounted;
    system.fewestRare[p] = player.fewestRare;
  }
  // countedBig is still 0 here, which counts no class of five hits.
  return system;
}

DrawKernel drawKernel(CpuLevel level) {
  switch (level) {
    case CpuLevel::kAvx2:
      return playGroupsAvx2;
    case CpuLevel::kAvx512:
      return playGroupsAvx512;
    case CpuLevel::kBaseline:
      break;
  }
  // Also catches a value outside the enum, so the result is never null.
  return playGroupsBaseline;
}

}  // namespace lotto
