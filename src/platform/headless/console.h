// What a program on the command line has of its process besides files: its
// standard output and error, the terminal that stderr may be, and the
// environment.
#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace lotto {

// Throws PlatformError (Writing) naming the standard output.
void writeOutput(std::string_view bytes);
// A failure is dropped: there is nowhere left to tell of it.
void writeError(std::string_view bytes);

// Whether stderr is a terminal, and its width in columns (80 where the
// terminal does not say).
bool errorIsTerminal();
int errorColumns();

std::optional<std::string> environmentValue(const char* name);

}  // namespace lotto
