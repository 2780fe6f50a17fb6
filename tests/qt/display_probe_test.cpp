/*
 * Checks which display probeDisplay finds for a given environment and command line, and what it
 * reports as missing. The fixture clears the variables concerned and provides real Unix sockets,
 * one listening and one abandoned, so the Wayland cases need no compositor. A table of cases then
 * sets variables and arguments, probes, and compares the outcome and the German message. The
 * environment belongs to the whole process, so it is cleared before each case and restored after
 * each test.
 */
#include "platform/qt/display_probe.h"

#include <gtest/gtest.h>
#include <stdlib.h>
#include <sys/socket.h>
#include <sys/un.h>
#include <unistd.h>

#include <cstring>
#include <filesystem>
#include <string>
#include <utility>
#include <vector>

namespace lotto {
namespace {

using Outcome = DisplayProbe::Outcome;

// What Qt's platforms read to find their display.
constexpr const char* kVariables[] = {"DISPLAY", "WAYLAND_DISPLAY", "WAYLAND_SOCKET", "QT_QPA_PLATFORM",
                                      "XDG_RUNTIME_DIR"};

// Each case starts with none of the variables set; a folder stands ready as
// XDG_RUNTIME_DIR with a compositor's socket "wayland-0" taking connections
// and a stale "wayland-1" left by one that is gone.
class ProbeDisplay : public testing::Test {
 protected:
  void SetUp() override {
    // The old values are kept before the variables are unset, so that TearDown can put them back.
    for (const char* name : kVariables) {
      if (const char* value = ::getenv(name)) saved_.emplace_back(name, value);
      ::unsetenv(name);
    }
    std::string pattern = (std::filesystem::temp_directory_path() / "lotto_probe_XXXXXX").string();
    // mkdtemp replaces the X's in the buffer it is given, so the folder's name is read from
    // `pattern` only afterwards.
    ASSERT_NE(::mkdtemp(pattern.data()), nullptr);
    folder_ = pattern;
    compositor_ = bound("wayland-0");
    // Listening is enough for a client to connect; nobody has to accept. Closing "wayland-1" right
    // after binding leaves its file on disk with no listener, so connecting to it is refused.
    ASSERT_EQ(::listen(compositor_, 1), 0);
    ::close(bound("wayland-1"));
  }
  void TearDown() override {
    ::close(compositor_);
    std::filesystem::remove_all(folder_);
    // Clearing all of them first also removes variables that a test set but that were absent
    // before it.
    for (const char* name : kVariables) ::unsetenv(name);
    for (const auto& [name, value] : saved_) ::setenv(name.c_str(), value.c_str(), 1);
  }

  // Builds an argv as main() gets it: the program's name first and a null pointer last, which the
  // count leaves out.
  DisplayProbe probe(std::vector<std::string> arguments) {
    arguments.insert(arguments.begin(), "lotto");
    std::vector<char*> argv;
    // The pointers refer to the strings' own buffers, so they are taken only after the insertion
    // above, which may move the strings.
    for (std::string& argument : arguments) argv.push_back(argument.data());
    argv.push_back(nullptr);
    return probeDisplay(static_cast<int>(arguments.size()), argv.data());
  }

  std::filesystem::path folder_;

 private:
  // Creates a socket file `name` in the folder and returns its descriptor, which the caller has to
  // close.
  int bound(const char* name) {
    const int fd = ::socket(AF_UNIX, SOCK_STREAM, 0);
    sockaddr_un address{};
    address.sun_family = AF_UNIX;
    const std::string path = (folder_ / name).string();
    // The address starts zeroed and the last byte is never written, so the path stays terminated.
    std::strncpy(address.sun_path, path.c_str(), sizeof address.sun_path - 1);
    EXPECT_EQ(::bind(fd, reinterpret_cast<const sockaddr*>(&address), sizeof address), 0) << path;
    return fd;
  }

  // Holds only variables that were set before the test; an absent one has no entry.
  std::vector<std::pair<std::string, std::string>> saved_;
  int compositor_ = -1;
};

TEST_F(ProbeDisplay, FindsTheDisplayOfThePlatformQtWouldStartOn) {
  struct Case {
    // Names the mistake the case would reveal, and appears in the trace when it fails.
    const char* fault;
    bool runtimeFolder;  // XDG_RUNTIME_DIR set to the folder with the sockets
    std::vector<std::pair<const char*, const char*>> environment;
    std::vector<std::string> arguments;
    Outcome outcome;
    // The expected message, empty unless the outcome is kMissing.
    const char* missing;
  };
  // The later cases pin down precedence. With DISPLAY at :65001 and -display :65000, the message
  // must name :65000, so the argument wins; -platform offscreen likewise beats xcb in the
  // variable. In "xcb;;offscreen" the first entry finds no DISPLAY and the empty one is passed
  // over, so offscreen decides and gives kUnseen.
  const Case cases[] = {
      {"nothing set taken for a display",
       false,
       {},
       {},
       Outcome::kMissing,
       "DISPLAY und WAYLAND_DISPLAY sind nicht gesetzt"},
      {"an X display nobody serves taken for one",
       false,
       {{"DISPLAY", ":65000"}},
       {},
       Outcome::kMissing,
       "die X-Anzeige :65000 lässt sich nicht öffnen und WAYLAND_DISPLAY ist nicht gesetzt"},
      {"the compositor at its default socket missed", true, {}, {}, Outcome::kSeen, ""},
      {"a stale socket taken for a compositor",
       true,
       {{"WAYLAND_DISPLAY", "wayland-1"}},
       {},
       Outcome::kMissing,
       "DISPLAY ist nicht gesetzt und die Wayland-Anzeige wayland-1 lässt sich nicht öffnen"},
      {"a socket handed over missed", false, {{"WAYLAND_SOCKET", "3"}}, {}, Outcome::kSeen, ""},
      {"Wayland looked for where the platform is X11",
       true,
       {{"QT_QPA_PLATFORM", "xcb"}},
       {},
       Outcome::kMissing,
       "DISPLAY ist nicht gesetzt"},
      {"X11 looked for where the platform is Wayland",
       false,
       {{"QT_QPA_PLATFORM", "wayland"}, {"DISPLAY", ":65000"}},
       {},
       Outcome::kMissing,
       "WAYLAND_DISPLAY ist nicht gesetzt"},
      {"a platform's case or arguments not read past",
       true,
       {{"QT_QPA_PLATFORM", "Wayland-EGL:nothing"}},
       {},
       Outcome::kSeen,
       ""},
      {"offscreen taken for a display to look for",
       false,
       {{"QT_QPA_PLATFORM", "offscreen"}},
       {},
       Outcome::kUnseen,
       ""},
      {"minimal likewise", false, {{"QT_QPA_PLATFORM", "minimal"}}, {}, Outcome::kUnseen, ""},
      {"a list not tried in turn", false, {{"QT_QPA_PLATFORM", "xcb;;offscreen"}}, {}, Outcome::kUnseen, ""},
      {"another of Qt's platforms refused", false, {{"QT_QPA_PLATFORM", "vnc"}}, {}, Outcome::kSeen, ""},
      {"QT_QPA_PLATFORM before the command line",
       false,
       {{"QT_QPA_PLATFORM", "xcb"}},
       {"-platform", "offscreen"},
       Outcome::kUnseen,
       ""},
      {"--platform not read as Qt reads it",
       false,
       {{"QT_QPA_PLATFORM", "offscreen"}},
       {"--platform", "xcb"},
       Outcome::kMissing,
       "DISPLAY ist nicht gesetzt"},
      {"DISPLAY before -display",
       false,
       {{"DISPLAY", ":65001"}},
       {"-platform", "xcb", "-display", ":65000"},
       Outcome::kMissing,
       "die X-Anzeige :65000 lässt sich nicht öffnen"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.fault);
    // Without this, a variable set by one case would still be there in the next.
    for (const char* name : kVariables) ::unsetenv(name);
    if (c.runtimeFolder) ::setenv("XDG_RUNTIME_DIR", folder_.c_str(), 1);
    for (const auto& [name, value] : c.environment) ::setenv(name, value, 1);
    const DisplayProbe found = probe(c.arguments);
    EXPECT_EQ(found.outcome, c.outcome);
    EXPECT_EQ(found.missing, c.missing);
  }
}

TEST_F(ProbeDisplay, TakesAWaylandDisplayThatIsAPathOutsideTheRuntimeFolder) {
  ::setenv("QT_QPA_PLATFORM", "wayland", 1);
  ::setenv("WAYLAND_DISPLAY", (folder_ / "wayland-0").c_str(), 1);
  // XDG_RUNTIME_DIR is unset here, so the socket can be found only through the absolute path in
  // WAYLAND_DISPLAY.
  EXPECT_EQ(probe({}).outcome, Outcome::kSeen);
}

}  // namespace
}  // namespace lotto
