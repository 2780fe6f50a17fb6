// Whole-file access for the program's text files and pictures.
#pragma once

#include <string>

namespace lotto {

bool fileExists(const std::string& path);

// Throws PlatformError (Reading) when the file cannot be read.
std::string readFile(const std::string& path);

// Writes a temporary file beside `path` and renames it over the old one, so a
// failed save leaves the old file as it was. Throws PlatformError (Writing).
void writeFileSafely(const std::string& path, const std::string& content);

}  // namespace lotto
