/*
 * Runs one game from the command line and turns its outcome into a report and an exit status.
 * simulate parses the arguments and answers help and version requests itself; for a simulation,
 * play picks the CPU level and the seed, sets up the game, lets it run and builds the report from
 * the state it is left in. Helpers throw rather than return error codes, and simulate turns what
 * reaches it into a message and a status.
 */
#include "cli/simulation.h"

#include <exception>
#include <optional>

#include "cli/game_files.h"
#include "cli/options.h"
#include "cli/progress.h"
#include "cli/refusal.h"
#include "cli/report.h"
#include "game/lotto.h"
#include "platform/files.h"
#include "platform/fresh_seed.h"
#include "platform/headless/console.h"
#include "platform/headless/headless_primitives.h"
#include "platform/headless/stop_signals.h"
#include "platform/platform_error.h"
#include "simulation/thread_pool.h"

namespace lotto {
namespace {

constexpr const char* kProgram = "lotto-sim";
constexpr int kSignalStatusBase = 128;

// The level --isa names, else LOTTO_ISA, else the best the CPU runs; one
// this CPU lacks is refused, as the window refuses it.
CpuLevel drawLevel(const SimulationOptions& options) {
  // Names where the level came from, for the refusal messages; it is replaced once the environment
  // supplies the level.
  std::string source = "--isa " + options.levelName;
  CpuLevel level = bestCpuLevel();
  // The option wins, and LOTTO_ISA is then not even read; an empty LOTTO_ISA counts as unset.
  if (options.level) {
    level = *options.level;
  } else if (const auto forced = environmentValue("LOTTO_ISA"); forced && !forced->empty()) {
    source = "LOTTO_ISA=" + *forced;
    if (!cpuLevelNamed(forced->c_str(), level))
      throw Refusal(kUsageStatus, source + ": unbekannte Stufe, erlaubt sind avx512, avx2 und baseline");
  } else {
    return level;
  }
  if (!cpuRuns(level)) throw Refusal(kUsageStatus, source + ": dieser Prozessor kann das nicht");
  return level;
}

// A silent run of the period, its draws random or the one typed.
void setUpRun(Settings& settings, Run& run, const SimulationOptions& options) {
  settings.C_TON = 0;
  run.L_ANZAHL_SPIELWOCHEN = options.period;
  run.L_SCHNELL = 2;  // "Schnell": only what is looked at is drawn
  run.L_ZAHLEN_EINGABE = options.typedDraw ? 1 : 2;
  if (const auto& draw = options.typedDraw) {
    // The typed numbers count from 0 and the game's from 1; the bonus number takes slot 7, after
    // the six.
    for (int k = 1; k <= 6; ++k) run.L_LOTTO_ZAHL(k) = draw->numbers[static_cast<std::size_t>(k - 1)];
    run.L_LOTTO_ZAHL(7) = draw->bonus;
    run.L_SUPERZAHL = draw->superzahl;
  }
}

std::string formatted(const Report& report, const SimulationOptions& options) {
  switch (options.format) {
    case ReportFormat::kJson:
      return jsonReport(report);
    case ReportFormat::kCsv:
      return csvReport(report, options.csvStyle);
    case ReportFormat::kText:
      break;
  }
  return textReport(report);
}

int play(const SimulationOptions& options, const std::string& version) {
  const CpuLevel level = drawLevel(options);
  // Held in a variable because the report names the same seed that the draws start from.
  const std::uint64_t seed = options.seed.value_or(freshSeed());
  HeadlessPrimitives io(seed, kProgram);
  Lotto game(io);
  game.setUpGame(gameSetupOf(options));
  setUpRun(game, game, options);
  game.runThreads = options.threads;
  game.cpuLevel = level;

  ProgressBar progress(options.period, !options.quiet && errorIsTerminal());
  io.onEvents([&] { progress.show(game.L_ZIEHUNG); });
  catchStopSignals();
  const Stopwatch watch;
  bool stopped = false;
  try {
    game.P_SPIELEN();
  } catch (const ProgramEnd&) {
    stopped = true;  // by a signal, after the last whole draw
  }
  // Taken before the report is built and written, so only the playing is timed.
  const double seconds = watch.seconds();
  progress.clear();

  // A run that failed ended after its last whole draw too, its failure told.
  const bool failed = !stopped && game.L_ZIEHUNG < options.period;
  Report report = gameReport(game, game, game, game, game);
  report.version = version;
  report.systemFile = options.systemFile;
  // The seed is reported only when the draws were random.
  if (!options.typedDraw) report.seed = seed;
  report.typedDraw = options.typedDraw;
  // An endless game leaves the report's period unset.
  if (options.period != kEndlessPeriod) report.period = options.period;
  report.stopped = stopped || failed;
  // A thread count of 0 is reported as the number of hardware threads.
  report.threads = options.threads > 0 ? options.threads : ThreadPool::hardwareThreads();
  report.level = cpuLevelName(level);
  report.seconds = seconds;

  const std::string results = formatted(report, options);
  if (options.output.empty()) {
    writeOutput(results);
  } else {
    try {
      writeFileSafely(options.output, results);
    } catch (const PlatformError& error) {
      // Named as the command line names it.
      throw PlatformError(error.operation(), options.output, error.errorNumber(), error.reason());
    }
  }
  // The results are already out by now, so a stopped run still delivers its report; SIGINT, signal
  // 2, gives 130 and SIGTERM, signal 15, gives 143.
  if (stopped) return kSignalStatusBase + stopSignal();
  return failed ? kFileFaultStatus : 0;
}

}  // namespace

int simulate(const std::vector<std::string>& arguments, const std::string& version) {
  try {
    const CommandLine line = parseCommandLine(arguments);
    switch (line.action) {
      case CommandLine::Action::kHelp:
        writeOutput(helpText());
        return 0;
      case CommandLine::Action::kVersion:
        writeOutput(versionText(version));
        return 0;
      case CommandLine::Action::kSimulate:
        break;
    }
    return play(line.options, version);
  } catch (const Refusal& refusal) {
    writeError(std::string(kProgram) + ": " + refusal.what() + "\n");
    // A refusal carries its own status, while other exceptions share kFileFaultStatus.
    return refusal.status();
  } catch (const std::exception& error) {
    writeError(std::string(kProgram) + ": " + boxTextLine(failureMessage(error)) + "\n");
    return kFileFaultStatus;
  }
}

}  // namespace lotto
