/*
 * Wraps the process's standard streams and environment; a failed write throws for stdout and is
 * ignored for stderr.
 */
#include "platform/headless/console.h"

#include <sys/ioctl.h>
#include <unistd.h>

#include <cstdlib>

#include "platform/descriptor.h"
#include "platform/platform_error.h"

namespace lotto {
namespace {

constexpr int kDefaultColumns = 80;

}  // namespace

void writeOutput(std::string_view bytes) {
  if (const int error = writeAll(STDOUT_FILENO, bytes); error != 0)
    throw PlatformError(PlatformError::Operation::Writing, "Standardausgabe", error);
}

void writeError(std::string_view bytes) { writeAll(STDERR_FILENO, bytes); }

bool errorIsTerminal() { return ::isatty(STDERR_FILENO) == 1; }

int errorColumns() {
  winsize size{};
  // Some terminals answer the request with a width of 0, which counts as unknown. The request also
  // fails when stderr is a file or a pipe.
  if (::ioctl(STDERR_FILENO, TIOCGWINSZ, &size) != 0 || size.ws_col == 0) return kDefaultColumns;
  return size.ws_col;
}

std::optional<std::string> environmentValue(const char* name) {
  const char* value = std::getenv(name);
  if (value == nullptr) return std::nullopt;
  return std::string(value);
}

}  // namespace lotto
