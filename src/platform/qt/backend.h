// The real backend: the Qt window with its menu bar, message boxes and file
// dialog, ALSA tones and the printer port. This header includes no Qt.
#pragma once

#include <chrono>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "platform/primitives.h"

namespace lotto {

// What the backend talks to; the program uses the defaults, tests point the
// printer at a file or a FIFO and shorten its patience.
struct QtBackendOptions {
  std::vector<std::string> printerPorts{"/dev/lp0", "/dev/usb/lp0"};
  std::chrono::milliseconds printerTimeLimit{std::chrono::seconds(60)};
};

// Answers the command line on the terminal before any window can open:
// --help and --version on stdout, a wrong option or argument with the usage
// on stderr. Returns the exit code when the program ends there (0, or 2 for
// a wrong command line); Qt's own options (-platform, -style, ...) are left
// for QApplication.
std::optional<int> answerCommandLine(int argc, char** argv);

// Starts Qt (the QApplication lives as long as the returned backend). Throws
// std::runtime_error, saying which, where the X11 or Wayland display that
// Qt's platform would open is not there: Qt would abort.
std::unique_ptr<Primitives> startQtBackend(int& argc, char** argv, const QtBackendOptions& options = {});

// Tells why the program does not start, `reason` in UTF-8: on stderr and,
// where Qt's platform shows windows to someone, in a stop box until its "OK"
// is pressed, since a start from the desktop's menu has no terminal.
void refuseStart(int& argc, char** argv, const std::string& reason);

}  // namespace lotto
