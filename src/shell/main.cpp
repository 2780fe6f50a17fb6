#include <cstdio>
#include <exception>

#include "game/lotto.h"
#include "platform/qt/backend.h"

int main(int argc, char** argv) {
  try {
    const auto io = lotto::startQtBackend(argc, argv);
    lotto::Lotto program(*io);
    return program.run();
  } catch (const std::exception& error) {
    std::fprintf(stderr, "lotto: %s\n", error.what());
    return 1;
  }
}
