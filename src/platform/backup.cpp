#include "platform/backup.h"

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <cstdlib>
#include <utility>

#include "platform/descriptor.h"
#include "platform/platform_error.h"
#include "platform/temporary_file.h"

namespace lotto {
namespace {

namespace fs = std::filesystem;

// A file's backup is named for its device and inode, which a write in place
// keeps: every name of the file finds it.
std::string backupName(const struct stat& info) {
  return ".lotto-backup-" + std::to_string(info.st_dev) + "-" + std::to_string(info.st_ino);
}

// Where a backup goes when the file's folder takes no new file: the user's
// runtime folder, where it is the user's own, or else the temporary folder.
fs::path folderElsewhere() {
  const char* runtime = std::getenv("XDG_RUNTIME_DIR");
  struct stat info {};
  if (runtime != nullptr && *runtime == '/' && ::stat(runtime, &info) == 0 && S_ISDIR(info.st_mode) &&
      info.st_uid == ::geteuid())
    return runtime;
  std::error_code error;
  fs::path temporary = fs::temp_directory_path(error);
  return error ? fs::path("/tmp") : temporary;
}

// A backup, open for reading without following a link; -1 where there is none.
int openBackup(const fs::path& path) { return ::open(path.c_str(), O_RDONLY | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC); }

// Whether the open file is a backup that this user's save made: a regular
// file of the user's, of no other name.
bool ownBackup(int fd) {
  struct stat info {};
  return ::fstat(fd, &info) == 0 && S_ISREG(info.st_mode) && info.st_uid == ::geteuid() && info.st_nlink == 1;
}

}  // namespace

Backup::Backup(const fs::path& folder, int fd, const struct stat& info, const std::string& shownName)
    : size_(info.st_size) {
  auto fail = [&](int error) { throw PlatformError(PlatformError::Operation::Writing, shownName, error); };
  int refusal = 0;
  for (const fs::path& place : {folder, folderElsewhere()}) {
    // Only the user may read the copy, whatever the file allows.
    TemporaryFile copy(place, 0600);
    if (!copy.created()) {
      if (refusal == 0) refusal = copy.error();
      continue;
    }
    // Made whole under a name of its own first: a copy killed part way is
    // a temporary file, never a backup.
    if (const int error = copyFromStart(fd, copy.fd()); error != 0) fail(error);
    if (::fsync(copy.fd()) != 0 || copy.close() != 0) fail(errno);
    const fs::path path = place / backupName(info);
    if (!copy.renameOver(path)) fail(errno);
    if (const int error = syncFolder(place.string()); error != 0) {
      ::unlink(path.c_str());
      fail(error);
    }
    folder_ = place.string();
    path_ = path.string();
    return;
  }
  fail(refusal);
}

Backup::~Backup() {
  if (path_.empty() || ::unlink(path_.c_str()) != 0) return;
  syncFolder(folder_);
}

int Backup::putBack(int fd) const {
  const FileDescriptor backup(::open(path_.c_str(), O_RDONLY | O_CLOEXEC));
  if (backup.get() < 0) return errno;
  if (const int error = copyFromStart(backup.get(), fd); error != 0) return error;
  if (::ftruncate(fd, size_) != 0 || ::fsync(fd) != 0) return errno;
  return 0;
}

std::string Backup::keep() { return std::exchange(path_, {}); }

std::optional<std::string> leftoverBackup(const std::string& path) {
  struct stat info {};
  if (path.empty() || ::stat(path.c_str(), &info) != 0 || !S_ISREG(info.st_mode)) return std::nullopt;
  std::error_code error;
  const fs::path file = fs::canonical(path, error);
  if (error) return std::nullopt;
  const std::string name = backupName(info);
  for (const fs::path& place : {file.parent_path(), folderElsewhere()}) {
    const FileDescriptor backup(openBackup(place / name));
    if (!ownBackup(backup.get())) continue;
    // Without waiting for a process that holds a lease on the file.
    const FileDescriptor current(::open(path.c_str(), O_RDONLY | O_NONBLOCK | O_NOCTTY | O_CLOEXEC));
    if (current.get() < 0 || !sameBytes(backup.get(), current.get())) return (place / name).string();
  }
  return std::nullopt;
}

void discardBackups(const fs::path& folder, const struct stat& info) {
  const std::string name = backupName(info);
  for (const fs::path& place : {folder, folderElsewhere()}) {
    if (const FileDescriptor backup(openBackup(place / name)); !ownBackup(backup.get())) continue;
    if (::unlink((place / name).c_str()) == 0) syncFolder(place.string());
  }
}

}  // namespace lotto
