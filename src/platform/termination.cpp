/*
 * Turns termination signals into bytes on a pipe, which the handler writes and
 * terminationSignalled drains, and can block those signals in one thread for a scope.
 */
#include "platform/termination.h"

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>

namespace lotto {
namespace {

constexpr int kTerminationSignals[] = {SIGTERM, SIGINT, SIGHUP};

// The pipe's end that the handler writes to.
int noteEnd = -1;

void noteSignal(int /*signal*/) {
  // The interrupted code may be about to read errno, which write can change.
  const int saved = errno;
  const char note = 1;
  // A full pipe holds enough notes.
  [[maybe_unused]] const ssize_t written = ::write(noteEnd, &note, 1);
  errno = saved;
}

}  // namespace

TerminationSignalsHeld::TerminationSignalsHeld() {
  sigset_t held;
  ::sigemptyset(&held);
  for (const int signal : kTerminationSignals) ::sigaddset(&held, signal);
  ::pthread_sigmask(SIG_BLOCK, &held, &before_);
}

TerminationSignalsHeld::~TerminationSignalsHeld() { ::pthread_sigmask(SIG_SETMASK, &before_, nullptr); }

int catchTerminationSignals() {
  static const int readEnd = [] {
    int ends[2];
    // Non-blocking, so that a full pipe cannot hang the handler.
    if (::pipe2(ends, O_CLOEXEC | O_NONBLOCK) != 0) return -1;
    // Set before any handler is installed, as noteSignal writes to it.
    noteEnd = ends[1];
    struct sigaction caught {};
    caught.sa_handler = noteSignal;
    caught.sa_flags = SA_RESTART;
    ::sigemptyset(&caught.sa_mask);
    for (const int signal : kTerminationSignals) {
      struct sigaction before {};
      if (::sigaction(signal, nullptr, &before) == 0 && before.sa_handler != SIG_IGN)
        ::sigaction(signal, &caught, nullptr);
    }
    return ends[0];
  }();
  return readEnd;
}

bool terminationSignalled(int fd) {
  bool signalled = false;
  // Seventy notes take reads of 64 and 6; the third finds the non-blocking pipe empty and fails,
  // which ends the loop.
  char notes[64];
  while (::read(fd, notes, sizeof notes) > 0) signalled = true;
  return signalled;
}

}  // namespace lotto
