#include "platform/files.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <csignal>
#include <filesystem>

#include "platform/backup.h"
#include "platform/descriptor.h"
#include "platform/file_attributes.h"
#include "platform/in_place.h"
#include "platform/lines.h"
#include "platform/platform_error.h"
#include "platform/temporary_file.h"
#include "platform/termination.h"

namespace lotto {
namespace {

namespace fs = std::filesystem;

// As many links as the kernel follows in one path before it gives up.
constexpr int kMaxLinks = 40;

std::string fileName(const std::string& path) { return fs::path(path).filename().string(); }

[[noreturn]] void fail(PlatformError::Operation operation, const std::string& path, int error) {
  throw PlatformError(operation, fileName(path), error);
}

// The file a save at `path` writes: a symbolic link, also one that names no
// file yet, is followed to the file it names.
fs::path linkTarget(const std::string& path) {
  fs::path target(path);
  for (int links = 0;; ++links) {
    struct stat info {};
    if (::lstat(target.c_str(), &info) != 0 || !S_ISLNK(info.st_mode)) return target;
    if (links == kMaxLinks) fail(PlatformError::Operation::Writing, path, ELOOP);
    std::error_code error;
    const fs::path named = fs::read_symlink(target, error);
    if (error) fail(PlatformError::Operation::Writing, path, error.value());
    target = target.parent_path() / named;  // an absolute link replaces the folder
  }
}

// A folder, pipe or device is refused as a load refuses it: no file of the
// program's, and a pipe's reader might never take the bytes. Renaming needs
// only the folder's permission: a file the user may not write is refused as
// an ordinary open would refuse it.
void refuseOverwriting(const std::string& path, const fs::path& target, const struct stat& existing) {
  if (S_ISDIR(existing.st_mode)) fail(PlatformError::Operation::Writing, path, EISDIR);
  if (!S_ISREG(existing.st_mode)) throw notARegularFile(PlatformError::Operation::Writing, fileName(path));
  if (::faccessat(AT_FDCWD, target.c_str(), W_OK, AT_EACCESS) != 0)
    fail(PlatformError::Operation::Writing, path, errno);
}

// The new bytes in the temporary file, which then takes the target's name;
// false where the old file must be rewritten in place instead.
bool renamedOver(TemporaryFile& temporary, const std::string& path, const fs::path& target, bool exists,
                 const struct stat& existing, const std::string& content) {
  const bool keepsAll = !exists || takeOverAttributes(temporary.fd(), target, existing);
  // The new bytes complete first: a full disk or the size limit stops the
  // save before the old file is touched.
  if (const int error = writeAll(temporary.fd(), content); error != 0)
    fail(PlatformError::Operation::Writing, path, error);
  if (::fsync(temporary.fd()) != 0 || temporary.close() != 0) fail(PlatformError::Operation::Writing, path, errno);
  if (!keepsAll) return false;
  if (temporary.renameOver(target)) return true;
  // A folder may refuse the rename, as a sticky one does, and still let the
  // file be written.
  if (!exists) fail(PlatformError::Operation::Writing, path, errno);
  return false;
}

}  // namespace

bool fileExists(const std::string& path) {
  struct stat info {};
  return !path.empty() && ::stat(path.c_str(), &info) == 0 && S_ISREG(info.st_mode);
}

std::optional<std::vector<std::string>> readLines(const std::string& path, std::size_t capacity) {
  // Opened without waiting for a pipe's writer or for a process that holds a
  // lease on the file. What the name stands for is asked of the opened file
  // only: checked before, it may be a pipe by the time it is opened.
  FileDescriptor file(::open(path.c_str(), O_RDONLY | O_NONBLOCK | O_NOCTTY | O_CLOEXEC));
  if (file.get() < 0) {
    if (errno == ENOENT) return std::nullopt;
    fail(PlatformError::Operation::Reading, path, errno);
  }
  struct stat info {};
  if (::fstat(file.get(), &info) != 0) fail(PlatformError::Operation::Reading, path, errno);
  if (S_ISDIR(info.st_mode)) fail(PlatformError::Operation::Reading, path, EISDIR);
  if (!S_ISREG(info.st_mode)) throw notARegularFile(PlatformError::Operation::Reading, fileName(path));
  LineSplitter splitter(capacity);
  char buffer[65536];
  for (bool wanted = capacity > 0; wanted;) {
    const ssize_t got = ::read(file.get(), buffer, sizeof buffer);
    if (got < 0) {
      if (errno == EINTR) continue;
      fail(PlatformError::Operation::Reading, path, errno);
    }
    if (got == 0) break;
    wanted = splitter.take({buffer, static_cast<size_t>(got)});
  }
  return std::move(splitter).finish();
}

void writeFileSafely(const std::string& path, const std::string& content) {
  // A signal to end the program lets the save end first.
  const TerminationSignalsHeld held;
  const fs::path target = linkTarget(path);
  struct stat existing {};
  const bool exists = ::stat(target.c_str(), &existing) == 0;
  if (exists) refuseOverwriting(path, target, existing);
  fs::path folder = target.parent_path();
  if (folder.empty()) folder = ".";
  TemporaryFile temporary(folder);
  if (!temporary.created() && !exists) fail(PlatformError::Operation::Writing, path, temporary.error());
  if (temporary.created() && renamedOver(temporary, path, target, exists, existing, content)) {
    // The new name on the disk as well. Where the folder cannot be synced,
    // the new file stands all the same: the save is not told as failed.
    syncFolder(folder.string());
    if (exists) discardBackups(folder, existing);
    return;
  }
  rewriteInPlace(target, fileName(path), content);
  discardBackups(folder, existing);
}

void ignoreFileSizeSignal() {
  struct sigaction ignore {};
  ignore.sa_handler = SIG_IGN;
  ::sigaction(SIGXFSZ, &ignore, nullptr);
}

}  // namespace lotto
