#include <cstdio>
#include <exception>
#include <optional>

#include "game/lotto.h"
#include "platform/qt/backend.h"

int main(int argc, char** argv) {
  try {
    if (const std::optional<int> answered = lotto::answerCommandLine(argc, argv)) return *answered;
    const auto io = lotto::startQtBackend(argc, argv);
    lotto::Lotto program(*io);
    return program.run();
  } catch (const std::exception& error) {
    std::fprintf(stderr, "lotto: %s\n", error.what());
    return 1;
  }
}
