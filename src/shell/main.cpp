#include <cstdio>
#include <cstdlib>
#include <exception>
#include <optional>
#include <string>

#include "game/lotto.h"
#include "platform/cpu_level.h"
#include "platform/descriptor.h"
#include "platform/qt/backend.h"

namespace {

// The CPU level of the draws: the best this CPU runs, or the one LOTTO_ISA
// names; none, the refusal told, if it names no level or one this CPU lacks.
// The texts stay ASCII, alike in this file's code page 1252 and in the UTF-8
// that refuseStart takes.
std::optional<lotto::CpuLevel> drawLevel(int& argc, char** argv) {
  lotto::CpuLevel level = lotto::bestCpuLevel();
  const char* forced = std::getenv("LOTTO_ISA");
  if (forced == nullptr || *forced == '\0') return level;
  const std::string variable = std::string("LOTTO_ISA=") + forced;
  if (!lotto::cpuLevelNamed(forced, level)) {
    lotto::refuseStart(argc, argv, variable + ": unbekannte Stufe, erlaubt sind avx512, avx2 und baseline");
    return std::nullopt;
  }
  if (!lotto::cpuRuns(level)) {
    lotto::refuseStart(argc, argv, variable + ": dieser Prozessor kann das nicht");
    return std::nullopt;
  }
  return level;
}

}  // namespace

int main(int argc, char** argv) {
  lotto::holdStandardDescriptors();
  try {
    if (const std::optional<int> answered = lotto::answerCommandLine(argc, argv)) return *answered;
    const std::optional<lotto::CpuLevel> level = drawLevel(argc, argv);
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
