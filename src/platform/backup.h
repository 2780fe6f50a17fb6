// The old bytes of a file that a save writes over in place, kept whole in a
// file of their own until the new bytes stand: a save killed part way leaves
// them behind, and a load of the file offers them.
#pragma once

#include <sys/stat.h>

#include <filesystem>
#include <optional>
#include <string>

namespace lotto {

class Backup {
 public:
  // Copies the file open as `fd`, whose stat is `info`, into a backup in
  // `folder`, the file's own, or where that folder takes no new file, in the
  // user's runtime folder or the temporary folder. The copy and its name
  // stand on the disk when this returns. Throws PlatformError (Writing)
  // naming `shownName` where no copy can be made.
  Backup(const std::filesystem::path& folder, int fd, const struct stat& info, const std::string& shownName);
  // Removes the backup, unless it is kept.
  ~Backup();
  Backup(const Backup&) = delete;
  Backup& operator=(const Backup&) = delete;

  // Puts the old bytes back into the file open as `fd`, its old length too,
  // on the disk: 0, or the error number.
  int putBack(int fd) const;
  // Leaves the backup where it stands; returns its path.
  std::string keep();

 private:
  std::string folder_;
  std::string path_;
  off_t size_;
};

// The backup that a save of the file at `path`, a symbolic link followed,
// left behind while it holds other bytes than the file: its path. A backup
// counts only where it is a regular file of this user.
std::optional<std::string> leftoverBackup(const std::string& path);

// Removes what backups of the file with the stat `info` in `folder` saves
// left, once a save of that file has ended.
void discardBackups(const std::filesystem::path& folder, const struct stat& info);

}  // namespace lotto
