// lotto-sim: plays the game of the command line on the headless backend and
// tells its results.
#pragma once

#include <string>
#include <vector>

namespace lotto {

// The arguments after the program's name; returns the exit status: 0, 1
// for a file that cannot be read, played or written or a run that failed,
// 2 for a wrong command line, 128 and the signal's number for a run stopped
// by SIGINT or SIGTERM.
int simulate(const std::vector<std::string>& arguments, const std::string& version);

}  // namespace lotto
