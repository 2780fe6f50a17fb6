#include "platform/qt/display_probe.h"

#include <sys/socket.h>
#include <sys/un.h>
#include <unistd.h>
#include <xcb/xcb.h>

#include <algorithm>
#include <cstdlib>
#include <cstring>
#include <optional>
#include <string_view>

#include "platform/text_rules.h"

namespace lotto {
namespace {

std::string environment(const char* name) {
  const char* value = std::getenv(name);
  return value != nullptr ? value : "";
}

// The value of Qt's option -NAME or --NAME, the argument after it, as Qt
// reads it: the last one given counts.
std::string qtOption(int argc, char** argv, std::string_view name) {
  std::string value;
  for (int i = 1; i + 1 < argc; ++i) {
    std::string_view argument = argv[i];
    if (argument.starts_with("--")) argument.remove_prefix(1);
    if (argument.starts_with('-') && argument.substr(1) == name) value = argv[++i];
  }
  return value;
}

bool startsButForCase(std::string_view text, std::string_view start) {
  return sameButForCase(text.substr(0, start.size()), start);
}

bool xDisplayThere(const std::string& name) {
  xcb_connection_t* connection = xcb_connect(name.c_str(), nullptr);
  const bool there = xcb_connection_has_error(connection) == 0;
  xcb_disconnect(connection);
  return there;
}

// As libwayland finds its compositor: a socket handed over in WAYLAND_SOCKET,
// else the one WAYLAND_DISPLAY names, "wayland-0" without it, in
// XDG_RUNTIME_DIR unless the name is a path.
bool waylandDisplayThere(const std::string& name) {
  if (!environment("WAYLAND_SOCKET").empty()) return true;
  std::string path = name.empty() ? "wayland-0" : name;
  if (!path.starts_with('/')) {
    const std::string folder = environment("XDG_RUNTIME_DIR");
    if (folder.empty()) return false;
    path = folder + '/' + path;
  }
  sockaddr_un address{};
  address.sun_family = AF_UNIX;
  if (path.size() >= sizeof address.sun_path) return false;
  std::memcpy(address.sun_path, path.data(), path.size());
  const int fd = ::socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0);
  if (fd < 0) return false;
  const bool there = ::connect(fd, reinterpret_cast<const sockaddr*>(&address), sizeof address) == 0;
  ::close(fd);
  return there;
}

// What the platforms tried found missing, each as the message tells it.
struct Missing {
  std::optional<std::string> x;
  std::optional<std::string> wayland;
};

// The outcome where the platform `name` decides it: X11 or Wayland whose
// display is there, a platform without a screen, or one that the probe
// leaves to Qt; nullopt where Qt goes on to the next, with what is missing
// noted.
std::optional<DisplayProbe> platformOutcome(std::string_view name, const std::string& x, const std::string& wayland,
                                            Missing& missing) {
  if (sameButForCase(name, "xcb")) {
    if (!x.empty() && xDisplayThere(x)) return DisplayProbe{};
    missing.x = x.empty() ? "DISPLAY ist nicht gesetzt" : "die X-Anzeige " + x + " lässt sich nicht öffnen";
    return std::nullopt;
  }
  if (startsButForCase(name, "wayland")) {
    if (waylandDisplayThere(wayland)) return DisplayProbe{};
    missing.wayland = wayland.empty() ? "WAYLAND_DISPLAY ist nicht gesetzt"
                                      : "die Wayland-Anzeige " + wayland + " lässt sich nicht öffnen";
    return std::nullopt;
  }
  if (sameButForCase(name, "offscreen") || startsButForCase(name, "minimal"))
    return DisplayProbe{DisplayProbe::Outcome::kUnseen, {}};
  return DisplayProbe{};
}

// The probe after every platform failed: what was missing, in one message.
DisplayProbe missingDisplays(const Missing& missing, const std::string& x, const std::string& wayland) {
  if (!missing.x && !missing.wayland) return {};
  DisplayProbe probe{DisplayProbe::Outcome::kMissing, {}};
  if (x.empty() && wayland.empty() && missing.x && missing.wayland)
    probe.missing = "DISPLAY und WAYLAND_DISPLAY sind nicht gesetzt";
  else if (missing.x && missing.wayland)
    probe.missing = *missing.x + " und " + *missing.wayland;
  else
    probe.missing = missing.x ? *missing.x : *missing.wayland;
  return probe;
}

}  // namespace

DisplayProbe probeDisplay(int argc, char** argv) {
  std::string platforms = qtOption(argc, argv, "platform");
  if (platforms.empty()) platforms = environment("QT_QPA_PLATFORM");
  // Without a platform named Qt takes X11 or Wayland as the session says;
  // it surely fails only where neither is there.
  if (platforms.empty()) platforms = "xcb;wayland";
  std::string x = qtOption(argc, argv, "display");
  if (x.empty()) x = environment("DISPLAY");
  const std::string wayland = environment("WAYLAND_DISPLAY");

  // Qt tries the platforms in turn, each a name with its arguments after ":".
  Missing missing;
  for (std::string_view rest = platforms; !rest.empty();) {
    const std::string_view entry = rest.substr(0, rest.find(';'));
    rest.remove_prefix(std::min(rest.size(), entry.size() + 1));
    const std::string_view name = entry.substr(0, entry.find(':'));
    if (name.empty()) continue;
    if (const std::optional<DisplayProbe> outcome = platformOutcome(name, x, wayland, missing)) return *outcome;
  }
  return missingDisplays(missing, x, wayland);
}

}  // namespace lotto
