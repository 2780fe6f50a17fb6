#include "platform/cpu_level.h"

#include <initializer_list>

#include "platform/text_rules.h"

namespace lotto {

bool cpuRuns(CpuLevel level) {
  __builtin_cpu_init();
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

bool cpuLevelNamed(const char* name, CpuLevel& level) {
  struct Named {
    const char* name;
    CpuLevel level;
  };
  for (const Named named :
       {Named{"baseline", CpuLevel::kBaseline}, Named{"avx2", CpuLevel::kAvx2}, Named{"avx512", CpuLevel::kAvx512}})
    if (sameButForCase(name, named.name)) {
      level = named.level;
      return true;
    }
  return false;
}

}  // namespace lotto
