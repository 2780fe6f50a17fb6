// A save that writes over the old file itself, for the files that a new file
// renamed into their place would not replace whole.
#pragma once

#include <filesystem>
#include <string>

namespace lotto {

// Writes `content` over the regular file at `target`, which keeps its inode
// and so its other names, owner, group, ACLs and attributes. The old bytes
// stand whole in a backup (see Backup) before the file is touched, until the
// new bytes are read back and on the disk; when a step before fails, the old
// bytes are put back. Throws PlatformError (Writing) naming `shownName`, which
// tells where the old bytes were left if they could not be put back.
void rewriteInPlace(const std::filesystem::path& target, const std::string& shownName, const std::string& content);

}  // namespace lotto
