#include <cstdio>
#include <exception>

#include "platform/qt/backend.h"
#include "shell/lotto.h"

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
