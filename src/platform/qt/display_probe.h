// Where Qt's platform would show the program, found before QApplication
// exists: Qt aborts with a core dump when its platform finds no display, so
// the program looks first and tells the user.
#pragma once

#include <string>

namespace lotto {

struct DisplayProbe {
  enum class Outcome {
    kSeen,     // X11, Wayland, or another of Qt's screens, which Qt tries itself
    kUnseen,   // offscreen or minimal: the program runs, but nobody sees it
    kMissing,  // none of the X11 and Wayland displays Qt would open is there
  };
  Outcome outcome = Outcome::kSeen;
  std::string missing;  // why, for kMissing: "DISPLAY und WAYLAND_DISPLAY sind nicht gesetzt"
};

// The platform as Qt chooses it: -platform NAME on the command line, else
// QT_QPA_PLATFORM, each a list to try in turn; X11 or Wayland by the session
// without either. An X11 display (-display NAME, else DISPLAY) is there when
// it takes a connection, a Wayland display when its socket does.
DisplayProbe probeDisplay(int argc, char** argv);

}  // namespace lotto
