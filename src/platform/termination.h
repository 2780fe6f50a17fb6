// The signals that ask the program to end: SIGTERM, SIGINT and SIGHUP, as
// kill, Ctrl-C and the end of a terminal or a session send them.
#pragma once

#include <signal.h>

namespace lotto {

// While it lives, this thread holds the termination signals back: a save
// that one of them comes during ends first, and then it is delivered.
class TerminationSignalsHeld {
 public:
  TerminationSignalsHeld();
  ~TerminationSignalsHeld();
  TerminationSignalsHeld(const TerminationSignalsHeld&) = delete;
  TerminationSignalsHeld& operator=(const TerminationSignalsHeld&) = delete;

 private:
  sigset_t before_;
};

}  // namespace lotto
