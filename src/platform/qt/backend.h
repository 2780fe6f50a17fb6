// The real backend: the Qt window with its menu bar, message boxes and file
// dialog, ALSA tones and the printer port. This header includes no Qt.
#pragma once

#include <memory>

#include "platform/primitives.h"

namespace lotto {

// Starts Qt (the QApplication lives as long as the returned backend).
std::unique_ptr<Primitives> startQtBackend(int& argc, char** argv);

}  // namespace lotto
