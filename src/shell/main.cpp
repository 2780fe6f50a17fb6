#include <cstdio>
#include <cstdlib>
#include <exception>
#include <optional>

#include "game/lotto.h"
#include "platform/cpu_level.h"
#include "platform/descriptor.h"
#include "platform/qt/backend.h"

namespace {

// The CPU level of the draws: the best this CPU runs, or the one LOTTO_ISA
// names; none if it names no level or one this CPU lacks.
std::optional<lotto::CpuLevel> drawLevel() {
  lotto::CpuLevel level = lotto::bestCpuLevel();
  const char* forced = std::getenv("LOTTO_ISA");
  if (forced == nullptr || *forced == '\0') return level;
  if (!lotto::cpuLevelNamed(forced, level)) {
    std::fprintf(stderr, "lotto: LOTTO_ISA=%s: unbekannte Stufe, erlaubt sind avx512, avx2 und baseline\n", forced);
    return std::nullopt;
  }
  if (!lotto::cpuRuns(level)) {
    std::fprintf(stderr, "lotto: LOTTO_ISA=%s: dieser Prozessor kann das nicht\n", forced);
    return std::nullopt;
  }
  return level;
}

}  // namespace

int main(int argc, char** argv) {
  lotto::holdStandardDescriptors();
  try {
    if (const std::optional<int> answered = lotto::answerCommandLine(argc, argv)) return *answered;
    const std::optional<lotto::CpuLevel> level = drawLevel();
    if (!level) return 2;
    const auto io = lotto::startQtBackend(argc, argv);
    lotto::Lotto program(*io);
    program.cpuLevel = *level;
    return program.run();
  } catch (const std::exception& error) {
    std::fprintf(stderr, "lotto: %s\n", error.what());
    return 1;
  }
}
