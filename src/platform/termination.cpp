#include "platform/termination.h"

namespace lotto {
namespace {

constexpr int kTerminationSignals[] = {SIGTERM, SIGINT, SIGHUP};

}  // namespace

TerminationSignalsHeld::TerminationSignalsHeld() {
  sigset_t held;
  ::sigemptyset(&held);
  for (const int signal : kTerminationSignals) ::sigaddset(&held, signal);
  ::pthread_sigmask(SIG_BLOCK, &held, &before_);
}

TerminationSignalsHeld::~TerminationSignalsHeld() { ::pthread_sigmask(SIG_SETMASK, &before_, nullptr); }

}  // namespace lotto
