#include "cli/game_files.h"

#include <cerrno>
#include <optional>

#include "cli/refusal.h"
#include "platform/files.h"
#include "platform/headless/headless_primitives.h"
#include "platform/platform_error.h"
#include "systems/system_format.h"
#include "systems/tip_format.h"

namespace lotto {
namespace {

[[noreturn]] void refuseFile(const std::string& path, const std::string& boxText) {
  throw Refusal(kFileFaultStatus, path + ": " + boxTextLine(boxText));
}

// The lines of the file, read as the window reads them; a file that is not
// there is an error as one that cannot be read. The error names the file as
// the command line does.
std::vector<std::string> linesOf(const std::string& path, std::size_t capacity) {
  std::optional<std::vector<std::string>> lines;
  try {
    lines = readLines(path, capacity);
  } catch (const PlatformError& error) {
    const PlatformError named(error.operation(), path, error.errorNumber(), error.reason());
    throw Refusal(kFileFaultStatus, boxTextLine(failureMessage(named)));
  }
  if (!lines)
    throw Refusal(kFileFaultStatus,
                  boxTextLine(failureMessage(PlatformError(PlatformError::Operation::Reading, path, ENOENT))));
  return *std::move(lines);
}

PartialSystem partialSystem(const std::string& path) {
  PartialSystem system = parseSystemFile(linesOf(path, kSystemFileCapacity));
  if (!systemPlayable(system)) refuseFile(path, unplayableSystemText());
  return system;
}

// A line more than players may be, so that a file of more is refused.
void addFilePlayers(GameSetup& setup, const std::string& path, std::size_t count) {
  const std::vector<std::string> lines = linesOf(path, kMaxPlayers + 1);
  const TipFileFault fault = lines.size() > static_cast<std::size_t>(kMaxPlayers)
                                 ? TipFileFault::kPlayerCount
                                 : tipFileFault(lines, lines.size(), count);
  if (fault != TipFileFault::kNone) refuseFile(path, tipFileFaultText(fault));
  for (const std::string& text : lines) {
    const TipLine line = parseTipLine(text);
    // A name only a file can hold is cut where a save could not read it back.
    setup.names.push_back(line.name.substr(0, longestTipFileName(count)));
    const std::vector<std::int32_t> numbers = tipLineNumbers(line, count);
    setup.tips.emplace_back(numbers.begin(), numbers.end());
  }
}

void addInlinePlayers(GameSetup& setup, const std::vector<InlineTip>& tips, std::size_t count) {
  for (const InlineTip& tip : tips) {
    if (tip.numbers.size() != count)
      throw Refusal(kUsageStatus, "Ungültiger Wert '" + tip.argument +
                                      "' für '--tip': " + std::to_string(tip.numbers.size()) +
                                      " Tipzahlen, das System hat " + std::to_string(count) + " Zahlen.");
    setup.names.push_back(tip.name);
    setup.tips.emplace_back(tip.numbers.begin(), tip.numbers.end());
  }
}

}  // namespace

GameSetup gameSetupOf(const SimulationOptions& options) {
  GameSetup setup;
  std::int32_t numbers = options.fullNumbers;
  if (!options.systemFile.empty()) {
    const PartialSystem system = partialSystem(options.systemFile);
    numbers = system.numberCount;
    setup.rows.assign(system.rows.begin(), system.rows.end());
  }
  const auto count = static_cast<std::size_t>(numbers);
  if (!options.tipsFile.empty())
    addFilePlayers(setup, options.tipsFile, count);
  else
    addInlinePlayers(setup, options.tips, count);
  return setup;
}

}  // namespace lotto
