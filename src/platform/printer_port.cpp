#include "platform/printer_port.h"

#include <fcntl.h>
#include <poll.h>
#include <unistd.h>

#include <cerrno>
#include <csignal>
#include <thread>

#include "platform/codepage.h"
#include "platform/platform_error.h"

namespace lotto {
namespace {

using Clock = std::chrono::steady_clock;

// A device node without hardware behind it counts as missing, like no node.
bool portMissing(int errorNumber) { return errorNumber == ENOENT || errorNumber == ENXIO || errorNumber == ENODEV; }

}  // namespace

PrinterPort::PrinterPort(std::vector<std::string> ports, std::chrono::milliseconds timeLimit)
    : ports_(std::move(ports)), timeLimit_(timeLimit) {}

PrinterPort::~PrinterPort() { close(); }

void PrinterPort::open() {
  // A port that goes away must fail the write with EPIPE, not end the program.
  std::signal(SIGPIPE, SIG_IGN);
  int firstError = ENOENT;
  for (std::size_t i = 0; i < ports_.size(); ++i) {
    fd_ = ::open(ports_[i].c_str(), O_WRONLY | O_APPEND | O_NONBLOCK | O_NOCTTY | O_CLOEXEC);
    if (fd_ >= 0) {
      path_ = ports_[i];
      return;
    }
    const int error = errno;
    if (i == 0) firstError = error;
    if (!portMissing(error)) {
      path_ = ports_[i];
      fail(error);
    }
  }
  // No port at all: the message names the first one, where a printer belongs.
  path_ = ports_.empty() ? std::string() : ports_.front();
  fail(firstError);
}

void PrinterPort::writeLine(std::string_view text) {
  if (!isOpen()) open();
  writeAll(cp1252ToCp437(text) + "\r\n");
}

void PrinterPort::writeAll(std::string_view bytes) {
  auto deadline = Clock::now() + timeLimit_;
  bool polledReady = false;
  while (!bytes.empty()) {
    const ssize_t written = ::write(fd_, bytes.data(), bytes.size());
    if (written > 0) {
      bytes.remove_prefix(static_cast<std::size_t>(written));
      deadline = Clock::now() + timeLimit_;  // the printer is taking paper: its time starts again
      polledReady = false;
      continue;
    }
    if (written < 0 && errno == EINTR) continue;
    if (written < 0 && errno != EAGAIN) fail(errno);
    const auto remaining = std::chrono::ceil<std::chrono::milliseconds>(deadline - Clock::now());
    if (remaining.count() <= 0) fail(ETIMEDOUT);
    // The parallel port driver has no poll of its own and always reports
    // ready; without this rest a busy printer would spin the processor.
    if (polledReady) std::this_thread::sleep_for(std::min(remaining, std::chrono::milliseconds(20)));
    pollfd port{fd_, POLLOUT, 0};
    const int ready = ::poll(&port, 1, static_cast<int>(remaining.count()));
    if (ready < 0 && errno != EINTR) fail(errno);
    polledReady = ready > 0;
  }
}

void PrinterPort::close() {
  if (fd_ >= 0) ::close(fd_);
  fd_ = -1;
}

void PrinterPort::fail(int errorNumber) {
  close();
  throw PlatformError(PlatformError::Operation::Printing, path_, errorNumber);
}

}  // namespace lotto
