// What a save killed before its rename leaves behind is removed by a later
// save in that folder, and nothing else is: no file of the user's, however
// alike its name.
#include <fcntl.h>
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <csignal>
#include <ctime>
#include <filesystem>
#include <string>
#include <vector>

#include "child_process.h"
#include "file_folder.h"
#include "platform/files.h"

namespace lotto {
namespace {

namespace fs = std::filesystem;

// The names in the folder that a save takes for its temporary files.
std::vector<std::string> temporaries(const fs::path& folder) {
  std::vector<std::string> names;
  for (const auto& entry : fs::directory_iterator(folder))
    if (entry.path().filename().string().starts_with(".lotto")) names.push_back(entry.path().string());
  std::sort(names.begin(), names.end());
  return names;
}

TEST_F(Files, ASaveRemovesTheTemporaryFileThatAKilledSaveLeftBehind) {
  writeBytes(path("SPIEL.DAT"), "alt\r\n");
  // Killed by the size limit while it writes, as before the signal was ignored.
  const ChildEnd killed = inChild([&] {
    std::signal(SIGXFSZ, SIG_DFL);
    limitFileSize(16);
    writeFileSafely(path("SPIEL.DAT"), std::string(4096, 'x'));
    return std::string("not killed");
  });
  ASSERT_TRUE(killed.killedBy(SIGXFSZ)) << killed.output;
  const std::vector<std::string> left = temporaries(folder_);
  ASSERT_EQ(left.size(), 1u);
  age(left[0], 61);

  // What looks alike but is none of a save's that ended long ago.
  fs::create_directory(path("andere"));
  const std::vector<std::pair<std::string, time_t>> others = {
      {path(".lotto-tmp-Jetzt1"), 0},            // a save that runs at this moment
      {path(".lotto-tmp-Alt"), 3600},            // too short a name
      {path(".lotto-tmp-Alt-12"), 3600},         // a character no save takes
      {path(".lotto-tmp-Alt1234"), 3600},        // too long a name
      {path("andere/.lotto-tmp-Alt123"), 3600},  // another folder
      {path(".lottoBackup"), 3600},              // the user's own, of a name alike
      {path(".lottoAB12cd"), 3600},
  };
  for (const auto& [name, seconds] : others) {
    writeBytes(name, "x");
    age(name, seconds);
  }
  fs::create_directory(path(".lotto-tmp-Ordner"));
  age(path(".lotto-tmp-Ordner"), 3600);
  fs::create_symlink("SPIEL.DAT", path(".lotto-tmp-Link12"));
  age(path(".lotto-tmp-Link12"), 3600);
  // A second name of a file of the user's.
  writeBytes(path("MEINS.DAT"), "x");
  fs::create_hard_link(path("MEINS.DAT"), path(".lotto-tmp-Zweit1"));
  age(path(".lotto-tmp-Zweit1"), 3600);
  std::vector<std::string> kept = {path(".lotto-tmp-Jetzt1"),  path(".lotto-tmp-Alt"),    path(".lotto-tmp-Alt-12"),
                                   path(".lotto-tmp-Alt1234"), path(".lottoBackup"),      path(".lottoAB12cd"),
                                   path(".lotto-tmp-Ordner"),  path(".lotto-tmp-Link12"), path(".lotto-tmp-Zweit1")};
  // Another user's, where root may see it.
  if (::geteuid() == 0) {
    writeBytes(path(".lotto-tmp-Fremd1"), "x");
    ASSERT_EQ(::chown(path(".lotto-tmp-Fremd1").c_str(), kNobody, kNobody), 0);
    age(path(".lotto-tmp-Fremd1"), 3600);
    kept.push_back(path(".lotto-tmp-Fremd1"));
  }
  std::sort(kept.begin(), kept.end());

  writeFileSafely(path("SPIEL.DAT"), "neu\r\n");
  EXPECT_EQ(temporaries(folder_), kept);
  EXPECT_TRUE(fs::exists(path("andere/.lotto-tmp-Alt123")));
  EXPECT_EQ(contentOf(path("SPIEL.DAT")), "neu\r\n");
}

}  // namespace
}  // namespace lotto
