// The command line of lotto-sim: who plays which numbers on which system,
// for how long, with which draws, and how the results are told.
#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "game/game_state.h"
#include "platform/cpu_level.h"
#include "platform/csv_fields.h"

namespace lotto {

enum class ReportFormat { kText, kJson, kCsv };

// The same draw every week, as the window's typed draw: six numbers, the
// bonus number and the Superzahl.
struct TypedDraw {
  std::array<std::int32_t, 6> numbers{};
  std::int32_t bonus = 0;
  std::int32_t superzahl = 0;
};

// A player given on the command line.
struct InlineTip {
  std::string name;  // code page 1252, as the game keeps it
  std::vector<std::int32_t> numbers;
  std::string argument;  // as given, for a message
};

struct SimulationOptions {
  std::string tipsFile;          // --tips
  std::vector<InlineTip> tips;   // --tip, in their order
  std::int32_t fullNumbers = 0;  // --system 6..13
  std::string systemFile;        // --system FILE
  Count period = 0;              // --draws, --years; kEndlessPeriod for --endless
  std::optional<std::uint64_t> seed;
  std::optional<TypedDraw> typedDraw;
  int threads = 0;  // 0: every hardware thread
  std::optional<CpuLevel> level;
  std::string levelName;  // as given
  ReportFormat format = ReportFormat::kText;
  CsvStyle csvStyle = kGermanCsv;
  std::string output;  // none: stdout
  bool quiet = false;
};

struct CommandLine {
  enum class Action { kSimulate, kHelp, kVersion };
  Action action = Action::kSimulate;
  SimulationOptions options;
};

// Reads the arguments after the program's name; throws Refusal (exit
// status 2) naming the option or argument that is wrong or missing.
CommandLine parseCommandLine(const std::vector<std::string>& arguments);

std::string helpText();
std::string versionText(const std::string& version);

}  // namespace lotto
