// The program's text files on disk.
#pragma once

#include <optional>
#include <string>
#include <vector>

namespace lotto {

bool fileExists(const std::string& path);

// The first `capacity` lines of the file, cut as LineSplitter cuts them; the
// file is read no further than those lines reach. Nothing when no file has
// that name. Throws PlatformError (Reading) for anything else: a folder, a
// pipe or a device in its place, a name the system cannot follow, or a file
// that cannot be read. A pipe or a file that another process holds is not
// waited for.
std::optional<std::vector<std::string>> readLines(const std::string& path, std::size_t capacity);

// Writes a new file beside `path` and renames it over the old one, so a
// failed or killed save leaves the old file as it was; both stand on the
// disk before it returns. Where the rename would lose what the old file has
// (other names, its owner, ACLs or attributes that the new file cannot take)
// or the folder takes no new file, the content is written over the old
// file, whose bytes are kept in a backup meanwhile (see rewriteInPlace). A
// symbolic link is followed: the link stays and the file it names gets the
// content. A folder, a pipe or a device in its place is refused before
// anything is written. A signal to end the program waits for the save's end.
// Throws PlatformError (Writing), naming the file as `path` does.
void writeFileSafely(const std::string& path, const std::string& content);

// Lets a write beyond the file size limit fail with EFBIG, which a save
// reports, instead of ending the program with SIGXFSZ.
void ignoreFileSizeSignal();

}  // namespace lotto
