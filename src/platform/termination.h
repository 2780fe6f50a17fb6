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

// From the first call on, a termination signal no longer ends the process
// at once: it is noted on a pipe, whose end to read this returns, the same
// at every call, for the program to end as it ends itself. A signal that the
// program was started ignoring stays ignored. -1 where no pipe can be made.
int catchTerminationSignals();

// Takes what the pipe returned by catchTerminationSignals holds: true when
// a termination signal came since the last call.
bool terminationSignalled(int fd);

}  // namespace lotto
