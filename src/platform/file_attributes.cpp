#include "platform/file_attributes.h"

#include <sys/xattr.h>
#include <unistd.h>

#include <cerrno>
#include <map>
#include <optional>
#include <string>

namespace lotto {
namespace {

// Extended attributes by name; ACLs are among them ("system.posix_acl_access").
using Attributes = std::map<std::string, std::string>;

// The bytes that `get` gives, asked with a buffer of the size it tells;
// nothing when it fails. A value that grows meanwhile is asked again.
template <typename Get>
std::optional<std::string> sized(Get get) {
  for (;;) {
    const ssize_t size = get(nullptr, 0);
    if (size < 0) return std::nullopt;
    std::string bytes(static_cast<std::size_t>(size), '\0');
    const ssize_t got = get(bytes.data(), bytes.size());
    if (got >= 0) {
      bytes.resize(static_cast<std::size_t>(got));
      return bytes;
    }
    if (errno != ERANGE) return std::nullopt;
  }
}

// The attributes this user may see, of a path or of a descriptor; nothing
// when one cannot be read. A file system without them has none.
template <typename List, typename Get>
std::optional<Attributes> attributes(List list, Get get) {
  std::optional<std::string> names = sized(list);
  if (!names) {
    if (errno == ENOTSUP) return Attributes{};
    return std::nullopt;
  }
  Attributes found;
  for (std::size_t at = 0; at < names->size();) {
    const std::string name = names->c_str() + at;
    at += name.size() + 1;
    std::optional<std::string> value = sized([&](char* buffer, std::size_t size) { return get(name, buffer, size); });
    if (!value) return std::nullopt;
    found.emplace(name, std::move(*value));
  }
  return found;
}

std::optional<Attributes> attributesOf(const std::filesystem::path& path) {
  return attributes([&](char* buffer, std::size_t size) { return ::listxattr(path.c_str(), buffer, size); },
                    [&](const std::string& name, char* buffer, std::size_t size) {
                      return ::getxattr(path.c_str(), name.c_str(), buffer, size);
                    });
}

std::optional<Attributes> attributesOf(int fd) {
  return attributes([&](char* buffer, std::size_t size) { return ::flistxattr(fd, buffer, size); },
                    [&](const std::string& name, char* buffer, std::size_t size) {
                      return ::fgetxattr(fd, name.c_str(), buffer, size);
                    });
}

// Makes the attributes of `made` those of the old file: the new file may
// have others of its own, such as the folder's default ACL.
bool copyAttributes(int made, const std::filesystem::path& old) {
  const std::optional<Attributes> wanted = attributesOf(old);
  const std::optional<Attributes> present = attributesOf(made);
  if (!wanted || !present) return false;
  for (const auto& [name, value] : *present)
    if (!wanted->contains(name) && ::fremovexattr(made, name.c_str()) != 0) return false;
  for (const auto& [name, value] : *wanted) {
    const auto same = present->find(name);
    if (same != present->end() && same->second == value) continue;
    if (::fsetxattr(made, name.c_str(), value.data(), value.size(), 0) != 0) return false;
  }
  return true;
}

}  // namespace

bool takeOverAttributes(int made, const std::filesystem::path& old, const struct stat& oldInfo) {
  if (oldInfo.st_nlink != 1) return false;
  struct stat info {};
  if (::fstat(made, &info) != 0) return false;
  // Root may give the file its owner back; a user only a group of their own.
  if ((info.st_uid != oldInfo.st_uid || info.st_gid != oldInfo.st_gid) &&
      ::fchown(made, oldInfo.st_uid, oldInfo.st_gid) != 0)
    return false;
  if (!copyAttributes(made, old)) return false;
  // Last: a change of owner clears the set-ID bits, an ACL sets group bits.
  const mode_t mode = oldInfo.st_mode & 07777;
  if (::fchmod(made, mode) != 0 || ::fstat(made, &info) != 0) return false;
  return info.st_uid == oldInfo.st_uid && info.st_gid == oldInfo.st_gid && (info.st_mode & 07777) == mode;
}

}  // namespace lotto
