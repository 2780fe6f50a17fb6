// What a file has besides its bytes, which a save that renames a new file
// over it must give the new one.
#pragma once

#include <sys/stat.h>

#include <filesystem>

namespace lotto {

// Gives the new file `made` the owner, group, permissions, ACLs and extended
// attributes of the old file at `old`, whose stat is `oldInfo`. False when
// any of them cannot be given, or when the old file has other names, which
// a rename would leave with the old bytes: then only a write in place keeps
// what the old file has.
bool takeOverAttributes(int made, const std::filesystem::path& old, const struct stat& oldInfo);

}  // namespace lotto
