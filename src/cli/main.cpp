// lotto-sim: the game of the program lotto from the command line, without
// a window.
#include <string>
#include <vector>

#include "cli/simulation.h"

int main(int argc, char** argv) {
  return lotto::simulate(std::vector<std::string>(argv + 1, argv + argc), LOTTO_VERSION);
}
