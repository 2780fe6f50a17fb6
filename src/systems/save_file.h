// The save of both text files, from the file dialog to the written file.
#pragma once

#include <string>

#include "game/lotto.h"

namespace lotto {

// Asks for the file with `mask` ("*.EXT") into `path`, adds ".EXT" to a name
// that does not end in EXT in any case ("tipps.dat" keeps its ending), and
// calls `write`, which writes `path`. A cancel and a failed write are told to
// the user; after either the old file and the state in memory are as they
// were.
void saveFile(Lotto& game, std::string& path, std::string_view mask, void (Lotto::*write)());

}  // namespace lotto
