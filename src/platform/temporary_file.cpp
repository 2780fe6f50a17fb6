#include "platform/temporary_file.h"

#include <dirent.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <ctime>
#include <random>
#include <string_view>

namespace lotto {
namespace {

constexpr std::string_view kPrefix = ".lotto-tmp-";
constexpr std::string_view kLetters = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789";
constexpr std::size_t kRandomLetters = 6;
// A save writes a few kilobytes: one whose file has not changed for a minute
// is no longer running.
constexpr time_t kStaleSeconds = 60;

bool temporaryName(std::string_view name) {
  return name.size() == kPrefix.size() + kRandomLetters && name.starts_with(kPrefix) &&
         name.find_first_not_of(kLetters, kPrefix.size()) == std::string_view::npos;
}

// Removes the temporary files in `folder` that are provably a save's: of
// that name exactly, regular, of this user, of one name only and unchanged
// for a minute.
void removeStaleTemporaries(const std::filesystem::path& folder) {
  DIR* entries = ::opendir(folder.c_str());
  if (entries == nullptr) return;
  const uid_t user = ::geteuid();
  const time_t before = std::time(nullptr) - kStaleSeconds;
  while (const dirent* entry = ::readdir(entries)) {
    if (!temporaryName(entry->d_name)) continue;
    struct stat info {};
    // Not followed: a link of that name is no temporary file.
    if (::fstatat(::dirfd(entries), entry->d_name, &info, AT_SYMLINK_NOFOLLOW) != 0) continue;
    if (S_ISREG(info.st_mode) && info.st_uid == user && info.st_nlink == 1 && info.st_mtime < before)
      ::unlinkat(::dirfd(entries), entry->d_name, 0);
  }
  ::closedir(entries);
}

// The descriptor of a new file of a free name in `folder`, its path in
// `path`; -1 with `error` set where there is none. The name is short, so that
// any name the folder takes for the file itself leaves room for it.
int createIn(const std::filesystem::path& folder, mode_t mode, std::string& path, int& error) {
  removeStaleTemporaries(folder);
  std::random_device device;
  std::uniform_int_distribution<std::size_t> letter(0, kLetters.size() - 1);
  for (int attempt = 0; attempt < 100; ++attempt) {
    std::string name(kPrefix);
    for (std::size_t i = 0; i < kRandomLetters; ++i) name += kLetters[letter(device)];
    path = (folder / name).string();
    const int fd = ::open(path.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, mode);
    if (fd >= 0) return fd;
    error = errno;
    if (error != EEXIST) break;
  }
  path.clear();
  return -1;
}

}  // namespace

TemporaryFile::TemporaryFile(const std::filesystem::path& folder, mode_t mode)
    : file_(createIn(folder, mode, path_, error_)) {}

TemporaryFile::~TemporaryFile() {
  if (!path_.empty()) ::unlink(path_.c_str());
}

bool TemporaryFile::renameOver(const std::filesystem::path& target) {
  if (::rename(path_.c_str(), target.c_str()) != 0) return false;
  path_.clear();
  return true;
}

}  // namespace lotto
