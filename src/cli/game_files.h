// The game that the command line names: the system and the players with
// their numbers, read from their files and checked as the window's loading
// checks them.
#pragma once

#include "cli/options.h"
#include "state/game_setup.h"

namespace lotto {

// Throws Refusal: for a file that cannot be read or played exit status 1
// and the window's message in one line, naming the file; for a player of
// the command line whose numbers do not fit the system status 2.
GameSetup gameSetupOf(const SimulationOptions& options);

}  // namespace lotto
