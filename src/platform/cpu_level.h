// The CPU levels the draws are built for, from the amd64 baseline up; one
// is chosen at start-up, and every level plays the same game.
#pragma once

namespace lotto {

enum class CpuLevel { kBaseline, kAvx2, kAvx512 };

// Whether this CPU (and its system) runs the level.
bool cpuRuns(CpuLevel level);
// The best level this CPU runs.
CpuLevel bestCpuLevel();
// The level of a name: "baseline", "avx2" or "avx512" in any case; false for
// any other.
bool cpuLevelNamed(const char* name, CpuLevel& level);
// The name of a level, as cpuLevelNamed takes it.
const char* cpuLevelName(CpuLevel level);

}  // namespace lotto
