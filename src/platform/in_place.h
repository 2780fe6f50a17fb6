// A save that writes over the old file itself, for the files that a new file
// renamed into their place would not replace whole.
#pragma once

#include <filesystem>
#include <string>

namespace lotto {

// Writes `content` over the regular file at `target`, which keeps its inode
// and so its other names, owner, group, ACLs and attributes. The result is
// read back before the old file's end is cut off; when a step fails, the old
// bytes are put back. Throws PlatformError (Writing) naming `shownName`.
void rewriteInPlace(const std::filesystem::path& target, const std::string& shownName, const std::string& content);

}  // namespace lotto
