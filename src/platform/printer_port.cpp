#include "platform/printer_port.h"

#include <fcntl.h>
#include <poll.h>
#include <unistd.h>

#include <cerrno>
#include <csignal>
#include <thread>
#include <utility>

#include "platform/codepage.h"
#include "platform/platform_error.h"

namespace lotto {
namespace {

using Clock = std::chrono::steady_clock;

// A device node without hardware behind it counts as missing, like no node.
bool portMissing(int errorNumber) { return errorNumber == ENOENT || errorNumber == ENXIO || errorNumber == ENODEV; }

}  // namespace

PrinterWaits pollingWaits() {
  return {[](int fd, std::chrono::milliseconds limit) {
            pollfd port{fd, POLLOUT, 0};
            // A failed poll counts as ready: the next write tells what is wrong.
            return ::poll(&port, 1, static_cast<int>(limit.count())) != 0;
          },
          [](std::chrono::milliseconds duration) { std::this_thread::sleep_for(duration); }};
}

PrinterPort::PrinterPort(std::vector<std::string> ports, std::chrono::milliseconds timeLimit, PrinterWaits waits)
    : ports_(std::move(ports)), timeLimit_(timeLimit), waits_(std::move(waits)) {}

PrinterPort::~PrinterPort() { close(); }

bool PrinterPort::open() {
  // A port that goes away must fail the write with EPIPE, not end the program.
  std::signal(SIGPIPE, SIG_IGN);
  for (const std::string& port : ports_) {
    fd_ = ::open(port.c_str(), O_WRONLY | O_APPEND | O_NONBLOCK | O_NOCTTY | O_CLOEXEC);
    if (fd_ >= 0) {
      path_ = port;
      return true;
    }
    const int error = errno;
    if (!portMissing(error)) {
      path_ = port;
      fail(error);
    }
  }
  return false;
}

void PrinterPort::writeLine(std::string_view text) {
  if (!isOpen() && !open()) {
    // No port at all: the message names the first one, where a printer belongs.
    path_ = ports_.empty() ? std::string() : ports_.front();
    fail(ENOENT);
  }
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
    if (remaining.count() <= 0) fail(ETIMEDOUT, stalledPrinterReason());
    // The parallel port driver has no poll of its own and always reports
    // ready; without this rest a busy printer would spin the processor.
    if (polledReady) waits_.rest(std::min(remaining, std::chrono::milliseconds(20)));
    polledReady = waits_.untilWritable(fd_, remaining);
  }
}

void PrinterPort::close() {
  if (fd_ >= 0) ::close(fd_);
  fd_ = -1;
}

void PrinterPort::fail(int errorNumber) { fail(errorNumber, germanReason(errorNumber)); }

void PrinterPort::fail(int errorNumber, std::string reason) {
  close();
  throw PlatformError(PlatformError::Operation::Printing, path_, errorNumber, std::move(reason));
}

}  // namespace lotto
