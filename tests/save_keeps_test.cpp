// A save keeps what the file it replaces has: its other names, owner and
// group, ACLs and extended attributes, and it succeeds wherever a plain
// write would.
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <sys/xattr.h>
#include <unistd.h>

#include <cerrno>
#include <cstdlib>
#include <filesystem>
#include <map>
#include <optional>
#include <string>

#include "child_process.h"
#include "file_folder.h"
#include "platform/files.h"
#include "platform/platform_error.h"
#include "unprivileged.h"

namespace lotto {
namespace {

namespace fs = std::filesystem;

// Every extended attribute of the file that this process may see, ACLs
// among them, with its value.
std::map<std::string, std::string> attributesOf(const std::string& path) {
  std::map<std::string, std::string> found;
  char names[65536];
  const ssize_t size = ::listxattr(path.c_str(), names, sizeof names);
  EXPECT_GE(size, 0) << path;
  // listxattr fills the buffer with names that each end in a NUL, one after the other, so the step
  // is the length plus one: "user.herkunft" has 13 characters and moves `at` on by 14. A failed
  // call returns -1 and the loop is not entered.
  for (ssize_t at = 0; at < size;) {
    const std::string name = names + at;
    at += static_cast<ssize_t>(name.size()) + 1;
    char value[65536];
    const ssize_t length = ::getxattr(path.c_str(), name.c_str(), value, sizeof value);
    EXPECT_GE(length, 0) << name;
    // The value is taken by its length and not up to a NUL, since ACLs are stored as binary data
    // that may hold zero bytes. A failed read counts as an empty value.
    found.emplace(name, std::string(value, length < 0 ? 0 : static_cast<std::size_t>(length)));
  }
  return found;
}

// Runs setfacl with these arguments; false where it is missing or the file
// system keeps no ACLs.
bool setAcl(const std::string& arguments) {
  // The shell's exit status decides: it is not zero both when setfacl cannot be found and when
  // setfacl itself fails, so callers can skip in either case.
  return std::system(("setfacl " + arguments + " 2>/dev/null").c_str()) == 0;
}

TEST_F(Files, ASaveOfAFileWithOtherNamesGivesThemTheNewBytesToo) {
  struct Case {
    const char* fault;
    std::string content;
  };
  // The cases build on each other through the same file: 14 bytes become 5, then 32, then 3. So
  // the second has to grow the file and the third has to cut it.
  const Case cases[] = {
      {"the other name kept the old bytes", "neu\r\n"},
      {"a longer content cut at the old length", "ein viel l\xE4ngerer neuer Inhalt\r\n"},
      {"a shorter content left with the old end", "k\r\n"},
  };
  writeBytes(path("SPIEL.DAT"), "alter Inhalt\r\n");
  fs::create_hard_link(path("SPIEL.DAT"), path("ZWEIT.DAT"));
  const ino_t inode = statOf(path("SPIEL.DAT")).st_ino;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.fault);
    writeFileSafely(path("SPIEL.DAT"), c.content);
    EXPECT_EQ(contentOf(path("ZWEIT.DAT")), c.content);
    EXPECT_EQ(statOf(path("SPIEL.DAT")).st_ino, inode);
    EXPECT_EQ(statOf(path("SPIEL.DAT")).st_nlink, 2u);
    // The exact list of entries also shows that no temporary file stays in the folder.
    EXPECT_EQ(entries(), (std::vector<std::string>{path("SPIEL.DAT"), path("ZWEIT.DAT")}));
  }
}

TEST_F(Files, RootSavingAUsersFileLeavesItTheirs) {
  REQUIRE_ROOT();
  struct Case {
    const char* fault;
    uid_t owner;
    gid_t group;
  };
  const Case cases[] = {
      {"root took the file over", kNobody, kNobody},
      {"the group became root's", 0, kNobody},
  };
  // The file stays from one pass to the next, so owner, group and mode are set anew before each
  // save.
  for (const Case& c : cases) {
    SCOPED_TRACE(c.fault);
    writeBytes(path("SPIEL.DAT"), "alt\r\n");
    ASSERT_EQ(::chown(path("SPIEL.DAT").c_str(), c.owner, c.group), 0);
    ASSERT_EQ(::chmod(path("SPIEL.DAT").c_str(), 0640), 0);
    writeFileSafely(path("SPIEL.DAT"), "neu\r\n");
    const struct stat info = statOf(path("SPIEL.DAT"));
    EXPECT_EQ(info.st_uid, c.owner);
    EXPECT_EQ(info.st_gid, c.group);
    EXPECT_EQ(info.st_mode & 07777, 0640u);
    EXPECT_EQ(contentOf(path("SPIEL.DAT")), "neu\r\n");
  }
}

TEST_F(Files, ASaveKeepsTheFilesAclAndExtendedAttributes) {
  writeBytes(path("SPIEL.DAT"), "alt\r\n");
  if (!setAcl("-m u:" + std::to_string(kNobody) + ":rw " + path("SPIEL.DAT")))
    GTEST_SKIP() << "no setfacl (package acl) or no ACLs on this file system";
  // The length 12 counts the letters of "Lottoannahme" without the closing NUL.
  if (::setxattr(path("SPIEL.DAT").c_str(), "user.herkunft", "Lottoannahme", 12, 0) != 0)
    GTEST_SKIP() << "no user attributes on this file system";
  // Attributes only root may give a file.
  if (::geteuid() == 0) {
    ASSERT_EQ(::setxattr(path("SPIEL.DAT").c_str(), "trusted.lotto", "1", 1, 0), 0);
  }
  // Taken only after every attribute is set, so that the comparison below covers the ACL, the user
  // attribute and, for root, the trusted one.
  const auto before = attributesOf(path("SPIEL.DAT"));
  // Without this check two equal maps that both lack the ACL would pass.
  ASSERT_TRUE(before.contains("system.posix_acl_access"));
  // With an ACL the group bits of the mode show its mask, so a changed mask would appear here too.
  const mode_t mode = statOf(path("SPIEL.DAT")).st_mode;
  writeFileSafely(path("SPIEL.DAT"), "neu\r\n");
  EXPECT_EQ(attributesOf(path("SPIEL.DAT")), before);
  EXPECT_EQ(statOf(path("SPIEL.DAT")).st_mode, mode);
  EXPECT_EQ(contentOf(path("SPIEL.DAT")), "neu\r\n");
}

TEST_F(Files, ASaveGivesAFileWithoutAclNoneOfTheFolders) {
  // Written before the folder gets its default ACL; a file created afterwards would inherit that
  // ACL and the test would have no file without one.
  writeBytes(path("SPIEL.DAT"), "alt\r\n");
  ::chmod(path("SPIEL.DAT").c_str(), 0600);
  // New files of the folder get this ACL; the old file has none.
  if (!setAcl("-d -m u:" + std::to_string(kNobody) + ":rwx " + folder_.string()))
    GTEST_SKIP() << "no setfacl (package acl) or no ACLs on this file system";
  writeFileSafely(path("SPIEL.DAT"), "neu\r\n");
  // A new file that replaces the old one inherits the folder's default ACL when it is created, so
  // an empty map means that the save did not pass it on.
  EXPECT_EQ(attributesOf(path("SPIEL.DAT")), (std::map<std::string, std::string>{}));
  EXPECT_EQ(statOf(path("SPIEL.DAT")).st_mode & 07777, 0600u);
}

TEST_F(Files, AnAttributeTheUserCannotCopyIsKeptByAWriteInPlace) {
  REQUIRE_ROOT();
  // The user's own file with an attribute that only root may set.
  writeBytes(path("SPIEL.DAT"), "alt\r\n");
  ASSERT_EQ(::chown(path("SPIEL.DAT").c_str(), kNobody, kNobody), 0);
  // The folder belongs to the user as well, so creating and renaming a file there would be
  // allowed. Only the attribute is left as a reason to write in place.
  ASSERT_EQ(::chown(folder_.c_str(), kNobody, kNobody), 0);
  // The literal is split because "f" is a hex digit and would be read as part of \xFC. The value
  // has 7 bytes, the \xFC being one of them.
  if (::setxattr(path("SPIEL.DAT").c_str(), "security.lotto",
                 "gepr\xFC"
                 "ft",
                 7, 0) != 0)
    GTEST_SKIP() << "the file system or a security module takes no such attribute";
  const ino_t inode = statOf(path("SPIEL.DAT")).st_ino;
  // The change of user happens in a child, so this process stays root for the checks. If the
  // change fails, the child's text is not "saved" and the test fails instead of passing with a
  // save made by root.
  const ChildEnd end = inChild([&] {
    if (!becomeUser(kNobody)) return std::string("not the user");
    return outcomeOf([&] { writeFileSafely(path("SPIEL.DAT"), "neu\r\n"); });
  });
  EXPECT_EQ(end.output, "saved");
  EXPECT_EQ(attributesOf(path("SPIEL.DAT")).at("security.lotto"),
            "gepr\xFC"
            "ft");
  EXPECT_EQ(statOf(path("SPIEL.DAT")).st_ino, inode);
  EXPECT_EQ(contentOf(path("SPIEL.DAT")), "neu\r\n");
  EXPECT_EQ(entries(), std::vector<std::string>{path("SPIEL.DAT")});
}

// In a sticky folder only root and the owners of the file or the folder may rename over the file.
// Without the sticky bit the rename would work, but the new file would belong to the user. Writing
// in place gets round both, and owner and inode stay.
TEST_F(Files, AUserSavingAFileOfAnotherOwnerWritesItInPlace) {
  REQUIRE_ROOT();
  struct Case {
    const char* fault;
    fs::perms folder;
  };
  const Case cases[] = {
      {"a sticky folder refused the rename", fs::perms::all | fs::perms::sticky_bit},
      {"the user took the file over", fs::perms::all},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.fault);
    fs::permissions(folder_, c.folder);
    // Root's file that everybody may write.
    writeBytes(path("SPIEL.DAT"), "alt\r\n");
    ASSERT_EQ(::chmod(path("SPIEL.DAT").c_str(), 0666), 0);
    const ino_t inode = statOf(path("SPIEL.DAT")).st_ino;
    const ChildEnd end = inChild([&] {
      if (!becomeUser(kNobody)) return std::string("not the user");
      return outcomeOf([&] { writeFileSafely(path("SPIEL.DAT"), "neu\r\n"); });
    });
    EXPECT_EQ(end.output, "saved");
    EXPECT_EQ(contentOf(path("SPIEL.DAT")), "neu\r\n");
    EXPECT_EQ(statOf(path("SPIEL.DAT")).st_uid, 0u);
    EXPECT_EQ(statOf(path("SPIEL.DAT")).st_ino, inode);
    EXPECT_EQ(entries(), std::vector<std::string>{path("SPIEL.DAT")});
    fs::remove(path("SPIEL.DAT"));
  }
}

// Past the limit the system sends SIGXFSZ, which by default ends the process; with the signal
// ignored the write fails with EFBIG instead. The limit of 16 lies above the 5 old bytes and far
// below the 4096 new ones.
TEST_F(Files, ASaveBeyondTheFileSizeLimitFailsAndLeavesTheOldFile) {
  struct Case {
    const char* fault;
    bool secondName;  // which makes the save write the file in place
  };
  const Case cases[] = {{"a replaced file", false}, {"a file with a second name", true}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.fault);
    writeBytes(path("SPIEL.DAT"), "alt\r\n");
    if (c.secondName) fs::create_hard_link(path("SPIEL.DAT"), path("ZWEIT.DAT"));
    // Listed after the second name may have been added, so it holds one entry in the first case
    // and two in the second.
    const std::vector<std::string> before = entries();
    const ChildEnd end = inChild([&] {
      ignoreFileSizeSignal();
      limitFileSize(16);
      return outcomeOf([&] { writeFileSafely(path("SPIEL.DAT"), std::string(4096, 'x')); });
    });
    EXPECT_EQ(end.output, "error " + std::to_string(EFBIG));
    EXPECT_EQ(contentOf(path("SPIEL.DAT")), "alt\r\n");
    EXPECT_EQ(entries(), before);
    // In the first case there is no such file; fs::remove then just returns false.
    fs::remove(path("ZWEIT.DAT"));
  }
}

// What only a user, not root, may be refused.
using UnprivilegedSaves = Files;

// Without write permission on the folder no temporary file can be created, while the file itself
// stays writable. Root is not bound by these permissions, hence the user.
TEST_F(UnprivilegedSaves, AWritableFileInAFolderTheUserMayNotWriteIsWrittenInPlace) {
  requireUnprivileged();
  writeBytes(path("SPIEL.DAT"), "alt\r\n");
  const ino_t inode = statOf(path("SPIEL.DAT")).st_ino;
  // Only now, since writeBytes above has to create the file in the folder.
  fs::permissions(folder_, fs::perms::owner_read | fs::perms::owner_exec);
  writeFileSafely(path("SPIEL.DAT"), "neu\r\n");
  EXPECT_EQ(contentOf(path("SPIEL.DAT")), "neu\r\n");
  EXPECT_EQ(statOf(path("SPIEL.DAT")).st_ino, inode);
}

// The old content has 14 bytes and so still fits under the limit of 16 when it is written back.
TEST_F(UnprivilegedSaves, AWriteInPlaceThatFailsPartWayPutsTheOldBytesBack) {
  requireUnprivileged();
  const std::string old = "alter Inhalt\r\n";
  writeBytes(path("SPIEL.DAT"), old);
  // No temporary file: the new bytes go straight over the old ones, and the
  // size limit stops them after 16.
  fs::permissions(folder_, fs::perms::owner_read | fs::perms::owner_exec);
  const ChildEnd end = inChild([&] {
    ignoreFileSizeSignal();
    limitFileSize(16);
    return outcomeOf([&] { writeFileSafely(path("SPIEL.DAT"), std::string(4096, 'x')); });
  });
  EXPECT_EQ(end.output, "error " + std::to_string(EFBIG));
  EXPECT_EQ(contentOf(path("SPIEL.DAT")), old);
}

}  // namespace
}  // namespace lotto
