// The printer on the first parallel port: raw lines in code page 437, each
// ended by CR LF, no spooler and no form feed. Plain POSIX, so tests can point
// it at a file or a FIFO.
#pragma once

#include <chrono>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace lotto {

// How the port passes the time while the printer takes nothing. By default it
// sleeps in poll(); a window's backend waits in its event loop instead, so the
// window stays alive.
struct PrinterWaits {
  // Returns true once `fd` takes bytes, false when `limit` has passed first.
  std::function<bool(int fd, std::chrono::milliseconds limit)> untilWritable;
  std::function<void(std::chrono::milliseconds duration)> rest;
};

PrinterWaits pollingWaits();

class PrinterPort {
 public:
  // The ports are tried in order; one that does not exist gives way to the next.
  explicit PrinterPort(std::vector<std::string> ports = {"/dev/lp0", "/dev/usb/lp0"},
                       std::chrono::milliseconds timeLimit = std::chrono::seconds(60),
                       PrinterWaits waits = pollingWaits());
  ~PrinterPort();
  PrinterPort(const PrinterPort&) = delete;
  PrinterPort& operator=(const PrinterPort&) = delete;

  // Opens the first port that exists; false when none does. Throws
  // PlatformError when a port exists but refuses.
  bool open();
  // Sends a line of code page 1252 text, opening the port first if needed.
  // Throws PlatformError when there is no port, or when the port fails or
  // accepts nothing for timeLimit.
  void writeLine(std::string_view text);
  void close();
  bool isOpen() const { return fd_ >= 0; }

 private:
  void writeAll(std::string_view bytes);
  [[noreturn]] void fail(int errorNumber);
  [[noreturn]] void fail(int errorNumber, std::string reason);

  std::vector<std::string> ports_;
  std::chrono::milliseconds timeLimit_;
  PrinterWaits waits_;
  std::string path_;
  int fd_ = -1;
};

}  // namespace lotto
