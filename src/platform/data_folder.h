// The folder of the program's data, its title picture: it lies at a fixed
// place relative to the program file, so the installed program and the one
// in the build tree find it from any working folder.
#pragma once

#include <string>

namespace lotto {

// An absolute path without "/" at its end.
std::string programDataFolder();

}  // namespace lotto
