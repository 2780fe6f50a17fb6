// lotto-sim: the game of the program lotto from the command line, without
// a window.
#include <string>
#include <vector>

#include "cli/simulation.h"
#include "platform/descriptor.h"

int main(int argc, char** argv) {
  // No file the run opens takes the number of a closed standard stream.
  lotto::holdStandardDescriptors();
  return lotto::simulate(std::vector<std::string>(argv + 1, argv + argc), LOTTO_VERSION);
}
