/*
 * Tests the CPU's features through the compiler's built-ins, picks the highest level that passes,
 * and translates levels to names and back through one table, so that a name given out is also
 * taken back.
 */
#include "platform/cpu_level.h"

#include <initializer_list>

#include "platform/text_rules.h"

namespace lotto {
namespace {

struct Named {
  const char* name;
  CpuLevel level;
};
constexpr Named kNames[] = {
    {"baseline", CpuLevel::kBaseline}, {"avx2", CpuLevel::kAvx2}, {"avx512", CpuLevel::kAvx512}};

}  // namespace

bool cpuRuns(CpuLevel level) {
  __builtin_cpu_init();
  // Also part of the AVX-512 test below, so a CPU that runs that level runs this one too.
  const bool avx2 =
      __builtin_cpu_supports("avx2") && __builtin_cpu_supports("bmi2") && __builtin_cpu_supports("popcnt");
  switch (level) {
    case CpuLevel::kBaseline:
      return true;
    case CpuLevel::kAvx2:
      return avx2;
    case CpuLevel::kAvx512:
      return avx2 && __builtin_cpu_supports("avx512f") && __builtin_cpu_supports("avx512dq") &&
             __builtin_cpu_supports("avx512bw") && __builtin_cpu_supports("avx512vl") &&
             __builtin_cpu_supports("avx512ifma") && __builtin_cpu_supports("avx512vpopcntdq");
  }
  return false;
}

CpuLevel bestCpuLevel() {
  for (const CpuLevel level : {CpuLevel::kAvx512, CpuLevel::kAvx2})
    if (cpuRuns(level)) return level;
  return CpuLevel::kBaseline;
}

// `level` is written only on a match; on false it keeps what the caller put there.
bool cpuLevelNamed(const char* name, CpuLevel& level) {
  for (const Named named : kNames)
    if (sameButForCase(name, named.name)) {
      level = named.level;
      return true;
    }
  return false;
}

const char* cpuLevelName(CpuLevel level) {
  for (const Named named : kNames)
    if (named.level == level) return named.name;
  return "";
}

}  // namespace lotto
