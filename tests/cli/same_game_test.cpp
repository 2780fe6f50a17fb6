// lotto-sim plays the window's game: the built (or installed) command, given
// a tip number file and a full system or a system file, tells what the
// window's menus play on the scripted backend with the same seed and files,
// in every format, on any number of threads and at every CPU level.
#include <gtest/gtest.h>
#include <stdlib.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <map>
#include <optional>
#include <regex>
#include <string>
#include <vector>

#include "cli/report.h"
#include "game/lotto.h"
#include "game/menu_entry.h"
#include "lotto_sim.h"
#include "platform/lines.h"
#include "platform/scripted/scripted_primitives.h"
#include "simulation/thread_pool.h"
#include "systems/system_format.h"
#include "systems/tip_format.h"

namespace lotto {
namespace {

namespace fs = std::filesystem;

constexpr std::uint64_t kSeed = 987654321;
// Three chunks of the draw stream and a piece of a fourth, so that the
// workers play and the last of them stops inside a chunk.
constexpr Count kDraws = 3 * kChunkDraws + 4321;
// Four hits of the first player every week.
constexpr TypedDraw kTyped{{1, 2, 3, 4, 30, 31}, 40, 4};

// Four players whose numbers overlap, so that big wins come often; a
// player's name in code page 1252 with a letter beyond ASCII.
void writeTips(const fs::path& path, int numbers) {
  const char* names[] = {"Anna", "J\xFCrgen", "Chris", "Dana"};
  std::vector<std::string> lines;
  for (int p = 0; p < 4; ++p) {
    std::vector<std::int32_t> tips;
    for (int m = 1; m <= numbers; ++m) tips.push_back(p * 3 + m);
    lines.push_back(tipFileLine(names[p], tips));
  }
  std::ofstream(path, std::ios::binary) << joinLines(lines);
}

// 14 rows over 10 numbers, one naming a position twice.
void writeSystem(const fs::path& path) {
  PartialSystem system{10, {}};
  for (int r = 0; r < 13; ++r)
    system.rows.push_back(
        {r % 10 + 1, (r + 2) % 10 + 1, (r + 4) % 10 + 1, (r + 5) % 10 + 1, (r + 7) % 10 + 1, (r + 8) % 10 + 1});
  system.rows.push_back({1, 1, 2, 3, 4, 5});
  std::ofstream(path, std::ios::binary) << joinLines(systemFileLines(system));
}

struct Game {
  bool partial;
  bool typed;
};

// The game as the window's menus play it: the system chosen or loaded, the
// tip numbers loaded, a new game of kDraws draws, "Schnell", the sound on.
Report windowGame(const Game& kind, const fs::path& folder) {
  ScriptedPrimitives io(kSeed);
  io.recordTexts(false);
  Lotto lotto(io);
  io.answer(1);  // the first hint
  lotto.startUp();
  if (kind.partial) {
    io.chooseFile((folder / "system.TSY").string());
    io.answer(4);  // players
    lotto.P_AUSWAHL(MenuEntry::kLoadSystem);
  } else {
    io.answer(13 - 5);
    io.answer(4);
    lotto.P_AUSWAHL(MenuEntry::kChooseFullSystem);
  }
  io.chooseFile((folder / (kind.partial ? "tips10.DAT" : "tips13.DAT")).string());
  lotto.P_AUSWAHL(MenuEntry::kLoadTips);
  lotto.runThreads = 1;
  if (kind.typed) {
    io.answer(1);
    for (const std::int32_t number : kTyped.numbers) io.type(std::to_string(number));
    io.type(std::to_string(kTyped.bonus));
    io.type(std::to_string(kTyped.superzahl));
  } else {
    io.answer(2);
  }
  io.answer(5);  // a period typed in
  io.type(std::to_string(kDraws));
  io.answer(2);
  lotto.P_AUSWAHL(MenuEntry::kNewGame);
  EXPECT_EQ(lotto.L_ZIEHUNG, kDraws);
  return gameReport(lotto, lotto, lotto, lotto, lotto);
}

struct Case {
  const char* name;
  Game game;
  ReportFormat format;
  int threads;      // 0: every hardware thread
  const char* isa;  // none: the best this CPU runs
  CsvStyle csv = kGermanCsv;
};

// The seconds a run took, as its output tells them.
double secondsTold(const std::string& out, ReportFormat format) {
  static const std::regex kJson(R"("seconds": ([0-9.e+-]+))");
  static const std::regex kText(R"(Rechenzeit: +([0-9.,]+) s)");
  static const std::regex kCsv(R"([;,]([0-9]+(?:[.,][0-9]+)?)\r\n\r\nSpieler)");
  std::smatch found;
  const std::regex& pattern = format == ReportFormat::kJson ? kJson : format == ReportFormat::kText ? kText : kCsv;
  if (!std::regex_search(out, found, pattern)) return -1;
  std::string digits = found[1];
  if (format == ReportFormat::kText) {
    digits = std::regex_replace(digits, std::regex(R"(\.)"), "");
    digits = std::regex_replace(digits, std::regex(","), ".");
  } else if (format == ReportFormat::kCsv) {
    digits = std::regex_replace(digits, std::regex(","), ".");
  }
  return std::strtod(digits.c_str(), nullptr);
}

class SameGame : public ::testing::TestWithParam<Case> {
 protected:
  static void SetUpTestSuite() {
    ::unsetenv("LOTTO_ISA");  // the level is the best, or the one --isa names
    std::string pattern = (fs::temp_directory_path() / "lotto_sim_XXXXXX").string();
    ASSERT_NE(::mkdtemp(pattern.data()), nullptr);
    folder_ = pattern;
    writeTips(folder_ / "tips13.DAT", 13);
    writeTips(folder_ / "tips10.DAT", 10);
    writeSystem(folder_ / "system.TSY");
  }
  static void TearDownTestSuite() { fs::remove_all(folder_); }

  // The window's game of the kind, played once.
  static const Report& windowReport(const Game& kind) {
    static std::map<std::pair<bool, bool>, Report> played;
    const auto key = std::make_pair(kind.partial, kind.typed);
    if (!played.count(key)) played[key] = windowGame(kind, folder_);
    return played[key];
  }

  static fs::path folder_;
};

fs::path SameGame::folder_;

TEST_P(SameGame, TheCommandTellsWhatTheWindowPlays) {
  const Case& test = GetParam();
  CpuLevel level = bestCpuLevel();
  if (test.isa != nullptr) {
    ASSERT_TRUE(cpuLevelNamed(test.isa, level));
    if (!cpuRuns(level)) GTEST_SKIP() << "this CPU does not run " << test.isa;
  }
  std::vector<std::string> arguments{"--system",  test.game.partial ? "system.TSY" : "13",
                                     "--tips",    test.game.partial ? "tips10.DAT" : "tips13.DAT",
                                     "--draws",   std::to_string(kDraws),
                                     "--threads", std::to_string(test.threads),
                                     "--format"};
  arguments.push_back(test.format == ReportFormat::kJson ? "json" : test.format == ReportFormat::kCsv ? "csv" : "text");
  if (test.game.typed)
    arguments.insert(arguments.end(), {"--draw", "1,2,3,4,30,31/40/4"});
  else
    arguments.insert(arguments.end(), {"--seed", std::to_string(kSeed)});
  if (test.isa != nullptr) arguments.insert(arguments.end(), {"--isa", test.isa});
  if (test.csv.separator == ',') arguments.insert(arguments.end(), {"--csv-locale", "C"});

  const SimRun run = runLottoSim(arguments, folder_);
  ASSERT_EQ(run.status, 0) << run.err;
  EXPECT_EQ(run.err, "");

  Report expected = windowReport(test.game);
  expected.version = LOTTO_VERSION;
  expected.systemFile = test.game.partial ? "system.TSY" : "";
  if (test.game.typed)
    expected.typedDraw = kTyped;
  else
    expected.seed = kSeed;
  expected.period = kDraws;
  expected.threads = test.threads > 0 ? test.threads : ThreadPool::hardwareThreads();
  expected.level = cpuLevelName(level);
  expected.seconds = secondsTold(run.out, test.format);
  ASSERT_GE(expected.seconds, 0) << run.out;
  switch (test.format) {
    case ReportFormat::kJson:
      EXPECT_EQ(run.out, jsonReport(expected));
      break;
    case ReportFormat::kCsv:
      EXPECT_EQ(run.out, csvReport(expected, test.csv));
      break;
    case ReportFormat::kText:
      EXPECT_EQ(run.out, textReport(expected));
      break;
  }
}

constexpr Game kFull{false, false};
constexpr Game kPartial{true, false};
constexpr Game kTypedFull{false, true};

INSTANTIATE_TEST_SUITE_P(Cases, SameGame,
                         ::testing::Values(
                             // Alone, on a few and on every thread the draws are merged in draw order.
                             Case{"FullJsonOneThread", kFull, ReportFormat::kJson, 1, nullptr},
                             Case{"FullJsonThreeThreads", kFull, ReportFormat::kJson, 3, nullptr},
                             Case{"FullJsonAllThreads", kFull, ReportFormat::kJson, 0, nullptr},
                             Case{"FullText", kFull, ReportFormat::kText, 0, nullptr},
                             Case{"FullCsv", kFull, ReportFormat::kCsv, 0, nullptr},
                             Case{"FullCsvOfTheCLocale", kFull, ReportFormat::kCsv, 0, nullptr, kPlainCsv},
                             // Every level draws the same numbers and counts the same classes.
                             Case{"FullBaseline", kFull, ReportFormat::kJson, 2, "baseline"},
                             Case{"FullAvx2", kFull, ReportFormat::kJson, 2, "avx2"},
                             Case{"FullAvx512", kFull, ReportFormat::kJson, 2, "avx512"},
                             // A partial system counts by its table, one row naming a position twice.
                             Case{"PartialJsonOneThread", kPartial, ReportFormat::kJson, 1, nullptr},
                             Case{"PartialJsonTwoThreads", kPartial, ReportFormat::kJson, 2, nullptr},
                             Case{"PartialJsonAllThreads", kPartial, ReportFormat::kJson, 0, nullptr},
                             Case{"PartialBaseline", kPartial, ReportFormat::kJson, 0, "baseline"},
                             Case{"PartialText", kPartial, ReportFormat::kText, 0, nullptr},
                             Case{"PartialCsv", kPartial, ReportFormat::kCsv, 0, nullptr},
                             // A typed draw is the same every week and counts no drawn numbers.
                             Case{"TypedDraw", kTypedFull, ReportFormat::kJson, 0, nullptr}),
                         [](const ::testing::TestParamInfo<Case>& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace lotto
