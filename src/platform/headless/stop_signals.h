// Ctrl-C (SIGINT) and SIGTERM ask a run on the command line to stop after
// its last whole draw, so that its results are still told; the next of
// either ends the program at once, as it would have without this.
#pragma once

namespace lotto {

void catchStopSignals();
// The signal that asked to stop; 0 while none has.
int stopSignal();

}  // namespace lotto
