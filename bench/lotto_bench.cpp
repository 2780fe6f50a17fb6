// lotto_bench: plays one seeded game run through the real P_SPIELEN and
// prints its signature (the number frequencies, and the class counts,
// winnings and win histories per player, the same in every build) and,
// last, the speed.
//
//   lotto_bench [--draws N] [--players P] [--full N | --partial R] [--alles] [--threads T]
//               [--isa avx512|avx2|baseline] [--qt [--history]]
//
// --full N plays a full system of N numbers (6 by default); --partial R a
// partial system of R rows over 10 numbers. --alles shows every draw;
// --threads T plays on T threads (1 by default, 0 for all the machine runs);
// --isa plays at that CPU level (the best the CPU runs by default);
// --qt runs on the real window (offscreen unless QT_QPA_PLATFORM says else),
// --history with the window "Lotto - Verlauf" open beside it.
//
// A run that shows a message box, a failure or workers that did not start,
// or that ends early, is a failure: its message goes to stderr, and the
// bench exits with 1 without a signature.
#include <QAbstractButton>
#include <QApplication>
#include <QMessageBox>
#include <QTimer>
#include <cerrno>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <memory>
#include <string>
#include <vector>

#include "game/lotto.h"
#include "platform/codepage.h"
#include "platform/qt/backend.h"
#include "platform/scripted/scripted_primitives.h"
#include "state/game_setup.h"

namespace {

constexpr std::uint64_t kSeed = 20240601;
constexpr std::uint64_t kSetupSeed = 49;

struct Options {
  std::int64_t draws = 10000000;
  int players = 1;
  int fullNumbers = 6;
  int partialRows = 0;  // 0: a full system
  bool alles = false;
  int threads = 1;
  lotto::CpuLevel level = lotto::bestCpuLevel();
  bool qt = false;
  bool history = false;
};

[[noreturn]] void usage() {
  std::fprintf(stderr,
               "usage: lotto_bench [--draws N] [--players 1-4] [--full 6-13 | --partial 1-999] [--alles] [--threads T] "
               "[--isa avx512|avx2|baseline] [--qt [--history]]\n");
  std::exit(2);
}

long long number(int argc, char** argv, int& i, long long low, long long high) {
  if (++i >= argc) usage();
  char* end = nullptr;
  errno = 0;
  const long long value = std::strtoll(argv[i], &end, 10);
  if (*end != '\0' || errno != 0 || value < low || value > high) usage();
  return value;
}

Options parse(int argc, char** argv) {
  Options options;
  for (int i = 1; i < argc; ++i) {
    if (std::strcmp(argv[i], "--draws") == 0)
      options.draws = number(argc, argv, i, 1, lotto::kEndlessPeriod);
    else if (std::strcmp(argv[i], "--players") == 0)
      options.players = static_cast<int>(number(argc, argv, i, 1, 4));
    else if (std::strcmp(argv[i], "--full") == 0)
      options.fullNumbers = static_cast<int>(number(argc, argv, i, 6, 13)), options.partialRows = 0;
    else if (std::strcmp(argv[i], "--partial") == 0)
      options.partialRows = static_cast<int>(number(argc, argv, i, 1, 999));
    else if (std::strcmp(argv[i], "--alles") == 0)
      options.alles = true;
    else if (std::strcmp(argv[i], "--threads") == 0)
      options.threads = static_cast<int>(number(argc, argv, i, 0, 1024));
    else if (std::strcmp(argv[i], "--isa") == 0) {
      if (++i >= argc || !lotto::cpuLevelNamed(argv[i], options.level)) usage();
      if (!lotto::cpuRuns(options.level)) {
        std::fprintf(stderr, "lotto_bench: this CPU does not run %s\n", argv[i]);
        std::exit(3);
      }
    } else if (std::strcmp(argv[i], "--qt") == 0)
      options.qt = true;
    else if (std::strcmp(argv[i], "--history") == 0)
      options.history = true;
    else
      usage();
  }
  if (options.history && !options.qt) usage();
  return options;
}

// The game as the menu would leave it: players with their own different
// tip numbers, the system, and the answers of the questions before a run.
void setUp(lotto::Lotto& game, const Options& options) {
  using namespace lotto;
  Random setup(kSetupSeed);
  const bool partial = options.partialRows > 0;
  const int numbers = partial ? 10 : options.fullNumbers;
  GameSetup tickets;
  for (int p = 1; p <= options.players; ++p) {
    tickets.names.push_back("Spieler " + std::to_string(p));
    tickets.tips.emplace_back();
    std::uint64_t taken = 0;
    for (int m = 1; m <= numbers; ++m) {
      int tip = 0;
      do tip = static_cast<int>(setup.below(49)) + 1;
      while ((taken >> tip) & 1);
      taken |= std::uint64_t{1} << tip;
      tickets.tips.back().push_back(tip);
    }
  }
  for (int r = 1; r <= options.partialRows; ++r) {
    tickets.rows.emplace_back();
    unsigned used = 0;
    for (int& position : tickets.rows.back()) {
      do position = static_cast<int>(setup.below(10)) + 1;
      while ((used >> position) & 1);
      used |= 1u << position;
    }
  }
  game.setUpGame(tickets);
  game.C_TON = 0;
  game.L_ZAHLEN_EINGABE = 2;
  game.L_ANZAHL_SPIELWOCHEN = options.draws;
  game.L_SCHNELL = options.alles ? 1 : 2;
}

// The draws, how often each number was drawn, and per player the class
// counts, the winnings, the entries of each win history and the sum of the
// draws they hold.
void printSignature(const lotto::Lotto& game) {
  std::printf("draws: %lld\n", static_cast<long long>(game.L_ZIEHUNG));
  for (int first = 1; first <= 49; first += 7) {
    std::printf("drawn %d-%d:", first, first + 6);
    for (int z = first; z < first + 7; ++z) std::printf(" %lld", static_cast<long long>(game.L_GEZ_LOTTO_ZAHLEN(z)));
    std::printf("\n");
  }
  for (int p = 1; p <= game.L_ANZAHL; ++p) {
    std::printf("player %d:", p);
    for (const lotto::Count count : lotto::classCounts(game, p)) std::printf(" %lld", static_cast<long long>(count));
    std::printf(", %.0f DM; recorded", game.D_GEWINN(p));
    long long drawsSummed = 0;
    for (const auto* history : {&game.L_FUENFER, &game.L_FUENFERZ, &game.L_SECHSER, &game.L_SECHSERS}) {
      int entries = 0;
      for (int k = 1; k <= history->columns(); ++k) {
        entries += (*history)(p, k) != 0;
        drawsSummed += (*history)(p, k);
      }
      std::printf(" %d", entries);
    }
    std::printf(", draws summed %lld\n", drawsSummed);
  }
}

// A box's text on one line.
std::string oneLine(std::string text) {
  for (char& c : text)
    if (c == '|' || c == '\n') c = ' ';
  std::string line;
  for (const char c : text)
    if (c != ' ' || (!line.empty() && line.back() != ' ')) line += c;
  while (!line.empty() && line.back() == ' ') line.pop_back();
  return line;
}

}  // namespace

int main(int argc, char** argv) {
  const Options options = parse(argc, argv);
  std::unique_ptr<lotto::Primitives> io;
  lotto::ScriptedPrimitives* scripted = nullptr;
  std::vector<std::string> boxes;  // the texts of the Qt window's boxes, in UTF-8
  QTimer boxWatch;
  if (options.qt) {
    setenv("QT_QPA_PLATFORM", "offscreen", 0);
    io = lotto::startQtBackend(argc, argv);
    io->openWindow("lotto_bench");
    // Shown once before the run, as a user's window is when a run starts.
    io->handleEvents();
    io->random().reseed(kSeed);
    // Nobody answers a box here: it is taken down with its first button,
    // its text kept.
    QObject::connect(&boxWatch, &QTimer::timeout, [&boxes] {
      auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
      if (box == nullptr || box->buttons().isEmpty()) return;
      boxes.push_back(box->text().simplified().toStdString());
      box->buttons().front()->click();
    });
    boxWatch.start(50);
  } else {
    auto owned = std::make_unique<lotto::ScriptedPrimitives>(kSeed);
    scripted = owned.get();
    scripted->recordTexts(false);
    // A failure's box is answered, so that the run ends as for a user.
    scripted->answer(1);
    io = std::move(owned);
  }
  lotto::Lotto game(*io);
  game.runThreads = options.threads;
  game.cpuLevel = options.level;
  setUp(game, options);
  if (options.history) {
    io->showHistory(game.historyView());
    io->handleEvents();
  }

  const auto start = std::chrono::steady_clock::now();
  game.P_SPIELEN();
  const std::chrono::duration<double> seconds = std::chrono::steady_clock::now() - start;

  if (scripted != nullptr)
    for (const lotto::ScriptedPrimitives::Alert& alert : scripted->alerts())
      boxes.push_back(lotto::cp1252ToUtf8(alert.text));
  for (const std::string& box : boxes) std::fprintf(stderr, "lotto_bench: the run showed: %s\n", oneLine(box).c_str());
  if (game.L_ZIEHUNG != options.draws)
    std::fprintf(stderr, "lotto_bench: the run ended after %lld of %lld draws\n",
                 static_cast<long long>(game.L_ZIEHUNG), static_cast<long long>(options.draws));
  if (!boxes.empty() || game.L_ZIEHUNG != options.draws) return 1;

  printSignature(game);
  std::printf("draws/s: %.0f\n", game.L_ZIEHUNG / seconds.count());
  return 0;
}
