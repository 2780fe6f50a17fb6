// The program as shipped, except that its printer is the file named on the
// command line: the real-window journeys read what was printed.
#include <cstdio>
#include <exception>

#include "game/lotto.h"
#include "platform/qt/backend.h"

int main(int argc, char** argv) {
  if (argc < 2) {
    std::fprintf(stderr, "usage: lotto_with_printer_file PRINTER-FILE\n");
    return 2;
  }
  try {
    lotto::QtBackendOptions options;
    options.printerPorts = {argv[1]};
    const auto io = lotto::startQtBackend(argc, argv, options);
    lotto::Lotto program(*io);
    return program.run();
  } catch (const std::exception& error) {
    std::fprintf(stderr, "lotto_with_printer_file: %s\n", error.what());
    return 1;
  }
}
