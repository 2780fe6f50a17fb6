#include "platform/headless/stop_signals.h"

#include <atomic>
#include <csignal>

namespace lotto {
namespace {

std::atomic<int> caught{0};
static_assert(std::atomic<int>::is_always_lock_free, "stored in a signal handler");

constexpr int kStopSignals[] = {SIGINT, SIGTERM};

void setHandler(void (*handler)(int)) {
  struct sigaction action {};
  action.sa_handler = handler;
  action.sa_flags = SA_RESTART;
  sigemptyset(&action.sa_mask);
  for (const int signal : kStopSignals) ::sigaction(signal, &action, nullptr);
}

// Only what is safe in a handler: atomics, sigaction and raise. Two
// signals at once may reach two threads before either handler has given
// them back their default: the second one then ends the program itself.
void stop(int signal) {
  setHandler(SIG_DFL);
  if (caught.exchange(signal) != 0) ::raise(signal);
}

}  // namespace

void catchStopSignals() { setHandler(stop); }

int stopSignal() { return caught.load(); }

}  // namespace lotto
