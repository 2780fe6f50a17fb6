/*
 * Answers the program's requests without a user. A stopwatch paces the events: eventsDue()
 * compares it with the time that handleEvents() set last, and a stop signal overrides the wait.
 */
#include "platform/headless/headless_primitives.h"

#include <cerrno>
#include <utility>

#include "platform/codepage.h"
#include "platform/headless/console.h"
#include "platform/headless/stop_signals.h"
#include "platform/platform_error.h"

namespace lotto {
namespace {

// How often the events are due: often enough for a lively progress bar,
// rarely enough to cost a run nothing.
constexpr double kEventSeconds = 0.25;

int buttonCount(std::string_view buttons) {
  int count = 1;
  for (const char c : buttons) count += c == '|';
  return count;
}

}  // namespace

std::string boxTextLine(std::string_view text) {
  std::string line;
  // The bound includes text.size(), so an empty part after a last '|' still ends the loop
  // properly. Blank parts add nothing: "A | |B" becomes "A B".
  for (std::size_t start = 0; start <= text.size();) {
    std::size_t end = text.find('|', start);
    if (end == std::string_view::npos) end = text.size();
    std::string_view part = text.substr(start, end - start);
    const std::size_t first = part.find_first_not_of(' ');
    if (first != std::string_view::npos) {
      part = part.substr(first, part.find_last_not_of(' ') - first + 1);
      line += (line.empty() ? "" : " ") + std::string(part);
    }
    start = end + 1;
  }
  return cp1252ToUtf8(line);
}

HeadlessPrimitives::HeadlessPrimitives(std::uint64_t seed, std::string program)
    : Primitives(seed), program_(std::move(program)) {}

bool HeadlessPrimitives::eventsDue() { return stopSignal() != 0 || clock_.seconds() >= nextEventsAt_; }

void HeadlessPrimitives::handleEvents() {
  // Checked before the hook, which is therefore not called once a stop is asked for.
  if (stopSignal() != 0) throw ProgramEnd{};
  // Counted from now, so a late call is not followed by a burst of catching up.
  nextEventsAt_ = clock_.seconds() + kEventSeconds;
  if (hook_) hook_();
}

int HeadlessPrimitives::ALERT_BOX(int /*icon*/, std::string_view text, int defaultButton, std::string_view buttons) {
  writeError(program_ + ": " + boxTextLine(text) + "\n");
  // "Ja|Nein" has two buttons: a default of 2 is returned, 0 or 3 gives 1.
  return defaultButton >= 1 && defaultButton <= buttonCount(buttons) ? defaultButton : 1;
}

void HeadlessPrimitives::PRINTER_LINE(std::string_view /*text*/) {
  throw PlatformError(PlatformError::Operation::Printing, "Drucker", ENODEV);
}

}  // namespace lotto
