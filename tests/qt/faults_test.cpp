// The whole program on the real backend, offscreen, when things go wrong:
// the window closed during a run, a typed input or a wait for a click; a
// run without end stopped by the user; a signal that asks the program to
// end during a run, at the menu and in a dialog; a menu choice made while
// an action runs; a printer that takes nothing, and the window closed while
// waiting for it.
#include <errno.h>
#include <fcntl.h>
#include <gtest/gtest.h>
#include <stdlib.h>
#include <sys/stat.h>
#include <unistd.h>

#include <QApplication>
#include <QMenuBar>
#include <QMessageBox>
#include <QPushButton>
#include <QTest>
#include <QTimer>
#include <QWindow>
#include <chrono>
#include <csignal>
#include <cstdio>
#include <filesystem>
#include <functional>
#include <memory>
#include <numeric>
#include <optional>
#include <vector>

#include "game/lotto.h"
#include "platform/qt/canvas_view.h"
#include "platform/qt/game_window.h"
#include "platform/qt/qt_primitives.h"
#include "qt_settings_folder.h"
#include "state/game_setup.h"

namespace lotto {
namespace {

using namespace std::chrono_literals;

// A message box answer: the first box whose text holds `text` gets its
// button `button`; 0 leaves it open.
struct Answer {
  QString text;
  int button;
  std::function<void()> then = {};
};

class Faults : public testing::Test {
 protected:
  void SetUp() override {
    ::setenv("QT_QPA_PLATFORM", "offscreen", 1);
    std::string pattern = (std::filesystem::temp_directory_path() / "lotto_faults_XXXXXX").string();
    ASSERT_NE(::mkdtemp(pattern.data()), nullptr);
    folder_ = pattern;
    settings_.emplace(folder_.string() + "-settings");
    previousFolder_ = std::filesystem::current_path();
    std::filesystem::current_path(folder_);
  }
  void TearDown() override {
    poll_.reset();
    program_.reset();
    io_.reset();
    std::filesystem::current_path(previousFolder_);
    std::filesystem::remove_all(folder_);
    settings_.reset();
  }

  void start(const QtBackendOptions& options = {}) {
    io_ = std::make_unique<QtPrimitives>(argc_, argv_, 7, options);
    program_ = std::make_unique<Lotto>(*io_);
    // Answers the boxes in the order expected, and fails on any other box.
    poll_ = std::make_unique<QTimer>();
    QObject::connect(poll_.get(), &QTimer::timeout, [this] {
      auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
      if (box == nullptr || !box->isVisible() || box == leftOpen_) return;
      shown_.push_back(box->text());
      icons_.push_back(box->icon());
      shownAt_.push_back({std::chrono::steady_clock::now(), program_->L_ZIEHUNG});
      if (next_ < answers_.size() && box->text().contains(answers_[next_].text)) {
        const Answer answer = answers_[next_++];
        if (answer.button == 0)
          leftOpen_ = box;
        else
          QTest::mouseClick(box->buttons()[answer.button - 1], Qt::LeftButton);
        if (answer.then) QTimer::singleShot(0, answer.then);
      } else {
        ADD_FAILURE() << "unexpected box: " << box->text().toStdString();
        QTest::mouseClick(box->buttons()[0], Qt::LeftButton);
      }
    });
    poll_->start(5);
    // A box that never comes would leave the program waiting: the user gives up.
    QTimer::singleShot(30s, &io_->window(), [this] { io_->window().windowHandle()->close(); });
  }

  // After the first hint: the game of `tickets`, by default Eva's full
  // system of 6 numbers.
  Answer hintThen(std::function<void()> next, GameSetup tickets = {{{7, 14, 21, 28, 35, 42}}, {"Eva"}, {}}) {
    return {"Bestimmen Sie bitte", 1, [this, next, tickets] {
              program_->setUpGame(tickets);
              next();
            }};
  }
  // Chooses menu entry `entry` of the menu `title` (both counted from 0), as
  // soon as the start-up has built the menu.
  void choose(int title, int entry, int after_ms = 20) {
    QTimer::singleShot(after_ms, &io_->window(), [this, title, entry] {
      const QList<QAction*> titles = io_->window().menuBar()->actions();
      if (titles.isEmpty()) return choose(title, entry);
      titles[title]->menu()->actions()[entry]->trigger();
    });
  }
  void closeSoon(int after_ms) {
    QTimer::singleShot(after_ms, &io_->window(), [this] { io_->window().windowHandle()->close(); });
  }
  // The system asks the program to end, as kill, Ctrl-C or a closed session do.
  void signalSoon(int signal, int after_ms) {
    QTimer::singleShot(after_ms, &io_->window(), [signal] { ::kill(::getpid(), signal); });
  }
  CanvasView& view() { return io_->window().view(); }

  std::filesystem::path folder_;
  std::unique_ptr<QtPrimitives> io_;
  std::unique_ptr<Lotto> program_;
  std::unique_ptr<QTimer> poll_;
  std::vector<Answer> answers_;
  std::size_t next_ = 0;
  QMessageBox* leftOpen_ = nullptr;
  QStringList shown_;
  std::vector<QMessageBox::Icon> icons_;
  struct Shown {
    std::chrono::steady_clock::time_point time;
    Count draws;
  };
  std::vector<Shown> shownAt_;

 private:
  std::optional<QtSettingsFolder> settings_;
  std::filesystem::path previousFolder_;
  int argc_ = 1;
  char name_[16] = "lotto_faults";
  char* argv_[2] = {name_, nullptr};
};

// "Zufall", "Unendlich", "Schnell".
std::vector<Answer> endlessRun(std::function<void()> whenRunning) {
  return {{"Zufallszahlen", 2}, {"Welchen Zeitraum", 4}, {"Schnelldurchlauf", 2, std::move(whenRunning)}};
}

TEST_F(Faults, ClosingTheWindowDuringAnEndlessRunEndsTheProgramWithZero) {
  start();
  answers_ = {hintThen([this] { choose(2, 0); })};
  for (Answer& a : endlessRun([this] { closeSoon(300); })) answers_.push_back(a);
  EXPECT_EQ(program_->run(), 0);
  EXPECT_EQ(next_, answers_.size());
  EXPECT_GT(program_->L_ZIEHUNG, 0);
}

TEST_F(Faults, ClosingTheWindowDuringTypedInputEndsTheProgramWithZero) {
  start();
  // "Zahlen eingeben" asks first, as tip numbers exist: "Neu"; then the name is typed.
  answers_ = {hintThen([this] { choose(1, 1); }), {"neue Zahlen", 1, [this] {
                                                     QTest::keyClicks(&view(), "Ev");
                                                     closeSoon(100);
                                                   }}};
  EXPECT_EQ(program_->run(), 0);
  EXPECT_EQ(next_, answers_.size());
}

TEST_F(Faults, ClosingTheWindowWhileTheInformationWaitsForAClickEndsTheProgramWithZero) {
  start();
  answers_ = {hintThen([this] {
    program_->C_SPIEL_BEGONNEN = 1;
    choose(6, 0);
    closeSoon(300);
  })};
  EXPECT_EQ(program_->run(), 0);
  EXPECT_EQ(next_, answers_.size());
}

TEST_F(Faults, AnEndlessRunStoppedByARightClickAnsweredJaEndsWithConsistentCounters) {
  start();
  answers_ = {hintThen([this] { choose(2, 0); })};
  for (Answer& a : endlessRun([this] {
         QTimer::singleShot(300, &view(), [this] { QTest::mouseClick(&view(), Qt::RightButton, {}, QPoint(10, 10)); });
       }))
    answers_.push_back(a);
  std::int64_t drawsWhenStopped = 0;
  answers_.push_back({"Spiel abbrechen oder unterbrechen?", 2, [this, &drawsWhenStopped] {
                        drawsWhenStopped = program_->L_ZIEHUNG;
                        closeSoon(300);
                      }});
  EXPECT_EQ(program_->run(), 0);
  ASSERT_EQ(next_, answers_.size());
  const Lotto& p = *program_;
  // The draw during which "Ja" was answered is the last one.
  EXPECT_GT(p.L_ZIEHUNG, 0);
  EXPECT_EQ(p.L_ZIEHUNG, drawsWhenStopped);
  EXPECT_EQ(p.L_JAHRE, p.L_ZIEHUNG / 52);
  Count drawn = 0;
  for (int n = 1; n <= 49; ++n) drawn += p.L_GEZ_LOTTO_ZAHLEN(n);
  EXPECT_EQ(drawn, 7 * static_cast<Count>(p.L_ZIEHUNG));
  EXPECT_DOUBLE_EQ(p.D_KOSTEN(1), 1.25 * p.L_ZIEHUNG);
  EXPECT_DOUBLE_EQ(p.D_SALDO(1), p.D_GEWINN(1) - p.D_KOSTEN(1));
}

// With the sound on, 13 numbers for four players win big every few draws and
// each win sounds for up to a second: right clicks during a run on every core
// are still answered after the draw being booked, and the run goes on.
TEST_F(Faults, RightClicksDuringARunFullOfSignalsAreAnsweredAfterTheDrawBeingBooked) {
  constexpr int kClicks = 3;
  constexpr auto kLongestAnswer = 5s;  // a signal lasts at most 1.2 s; a whole chunk took minutes
  start();
  std::vector<std::chrono::steady_clock::time_point> clicks;
  auto clickSoon = [this, &clicks] {
    QTimer::singleShot(300, &view(), [this, &clicks] {
      clicks.push_back(std::chrono::steady_clock::now());
      QTest::mouseClick(&view(), Qt::RightButton, {}, QPoint(10, 10));
    });
  };
  GameSetup thirteenForFour;
  for (int player = 1; player <= 4; ++player) {
    thirteenForFour.tips.emplace_back();
    for (int k = 1; k <= 13; ++k) thirteenForFour.tips.back().push_back(3 * (player - 1) + k);
  }
  answers_ = {hintThen([this] { choose(2, 0); }, thirteenForFour)};
  for (Answer& a : endlessRun(clickSoon)) answers_.push_back(a);
  for (int nein = 1; nein < kClicks; ++nein) answers_.push_back({"Spiel abbrechen oder unterbrechen?", 1, clickSoon});
  answers_.push_back({"Spiel abbrechen oder unterbrechen?", 2, [this] { closeSoon(300); }});
  EXPECT_EQ(program_->run(), 0);
  ASSERT_EQ(next_, answers_.size());
  EXPECT_EQ(program_->C_TON, 1);  // as the program starts
  ASSERT_EQ(clicks.size(), static_cast<std::size_t>(kClicks));
  const std::vector<Shown> boxes(shownAt_.end() - kClicks, shownAt_.end());
  for (int click = 0; click < kClicks; ++click) {
    const auto waited = boxes[click].time - clicks[click];
    std::printf("a right click answered after %lld ms at draw %lld\n",
                static_cast<long long>(std::chrono::duration_cast<std::chrono::milliseconds>(waited).count()),
                static_cast<long long>(boxes[click].draws));
    EXPECT_LT(waited, kLongestAnswer);
    if (click > 0) {
      EXPECT_LT(boxes[click - 1].draws, boxes[click].draws);  // "Nein" goes on
    }
  }
  EXPECT_EQ(program_->L_ZIEHUNG, boxes.back().draws);
  EXPECT_GT(program_->L_FUENF(1) + program_->L_FUENFZ(1) + program_->L_SECHS(1), 0);
}

TEST_F(Faults, ASignalToEndStopsAnEndlessRunAfterItsDrawWithItsResultsAndThenTheProgram) {
  start();
  answers_ = {hintThen([this] { choose(2, 0); })};
  for (Answer& a : endlessRun([this] { signalSoon(SIGTERM, 300); })) answers_.push_back(a);
  EXPECT_EQ(program_->run(), 0);
  EXPECT_EQ(next_, answers_.size());
  EXPECT_EQ(shown_.size(), answers_.size());  // no stop question, no message
  const Lotto& p = *program_;
  EXPECT_GT(p.L_ZIEHUNG, 0);
  EXPECT_EQ(p.L_JAHRE, p.L_ZIEHUNG / 52);
  Count drawn = 0;
  for (int n = 1; n <= 49; ++n) drawn += p.L_GEZ_LOTTO_ZAHLEN(n);
  EXPECT_EQ(drawn, 7 * static_cast<Count>(p.L_ZIEHUNG));
  EXPECT_DOUBLE_EQ(p.D_KOSTEN(1), 1.25 * p.L_ZIEHUNG);
  // The end of the run drawn: " Bitte im Menü auswählen !" in red at the top right.
  int red = 0;
  for (int y = 8; y < 24; ++y)
    for (int x = 370; x < 620; ++x) red += io_->canvas().pixel(x, y) == kRed;
  EXPECT_GT(red, 0);
}

TEST_F(Faults, ASignalToEndAtTheMenuOrWhileADialogAsksEndsTheProgramUnanswered) {
  struct Case {
    const char* fault;
    std::function<void()> then;  // after the first hint
    std::vector<Answer> boxes;   // the boxes after the first hint
  };
  const Case cases[] = {
      {"the menu waited on", [this] { signalSoon(SIGHUP, 100); }, {}},
      // "System wählen" asks first, as tip numbers exist.
      {"the question answered or waited on",
       [this] { choose(3, 0); },
       {{"wirklich ein neues System", 0, [this] { signalSoon(SIGINT, 0); }}}},
      // "Tipzahlen speichern unter".
      {"the file dialog taken as cancelled, or waited on",
       [this] {
         choose(0, 0);
         signalSoon(SIGTERM, 300);
       },
       {}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.fault);
    start();
    next_ = 0;
    shown_.clear();
    leftOpen_ = nullptr;
    answers_ = {hintThen(c.then)};
    answers_.insert(answers_.end(), c.boxes.begin(), c.boxes.end());
    EXPECT_EQ(program_->run(), 0);
    EXPECT_EQ(next_, answers_.size());
    EXPECT_EQ(shown_.size(), answers_.size());
    // The game as the first hint left it: no new system, nothing saved.
    EXPECT_EQ(program_->L_TIP_ZAHLEN(1, 1), 7);
    EXPECT_EQ(program_->X_DAT, "");
    EXPECT_TRUE(std::filesystem::is_empty(folder_));
    poll_.reset();
    program_.reset();
    io_.reset();
  }
}

// A menu choice made while an action runs is handled when the action returns.
TEST_F(Faults, AChoiceDuringAWaitForAClickFollowsIt) {
  start();
  // "Lies mich", and "Ton ein/aus" while the read-me waits for a click.
  answers_ = {{"Bestimmen Sie bitte", 1,
               [this] {
                 choose(6, 3);
                 choose(0, 2, 300);
                 QTimer::singleShot(600, &view(),
                                    [this] { QTest::mouseClick(&view(), Qt::LeftButton, {}, QPoint(9, 9)); });
               }},
              {"Ton ist aus", 1, [this] { closeSoon(100); }}};
  EXPECT_EQ(program_->run(), 0);
  EXPECT_EQ(next_, answers_.size());
  EXPECT_EQ(program_->C_TON, 0);
}

TEST_F(Faults, AChoiceDuringARunFollowsItsEnd) {
  start();
  answers_ = {hintThen([this] { choose(2, 0); })};
  for (Answer& a : endlessRun([this] {
         choose(0, 2, 100);  // "Ton ein/aus"
         QTimer::singleShot(300, &view(), [this] { QTest::mouseClick(&view(), Qt::RightButton, {}, QPoint(10, 10)); });
       }))
    answers_.push_back(a);
  answers_.push_back({"Spiel abbrechen oder unterbrechen?", 2});
  answers_.push_back({"Ton ist aus", 1, [this] { closeSoon(100); }});
  EXPECT_EQ(program_->run(), 0);
  EXPECT_EQ(next_, answers_.size());
  EXPECT_EQ(program_->C_TON, 0);
}

// A printer out of paper: a FIFO with a reader that never reads, and a pipe
// already full.
class FullPrinter {
 public:
  explicit FullPrinter(const std::string& path) {
    EXPECT_EQ(::mkfifo(path.c_str(), 0600), 0);
    reader_ = ::open(path.c_str(), O_RDONLY | O_NONBLOCK);
    EXPECT_GE(reader_, 0);
    filler_ = ::open(path.c_str(), O_WRONLY | O_NONBLOCK);
    EXPECT_GE(filler_, 0);
    const std::vector<char> block(4096, 'x');
    while (::write(filler_, block.data(), block.size()) > 0) {
    }
  }
  ~FullPrinter() {
    ::close(filler_);
    ::close(reader_);
  }
  FullPrinter(const FullPrinter&) = delete;
  FullPrinter& operator=(const FullPrinter&) = delete;

 private:
  int reader_ = -1;
  int filler_ = -1;
};

TEST_F(Faults, APrinterThatTakesNothingGivesTheStopMessageAndLeavesTheGameAsItWas) {
  const std::string fifo = (folder_ / "lp0").string();
  const FullPrinter printer(fifo);
  QtBackendOptions options;
  options.printerPorts = {fifo};
  options.printerTimeLimit = 300ms;
  start(options);
  GameState before;
  answers_ = {hintThen([this, &before] {
                program_->C_SPIEL_BEGONNEN = 1;
                program_->L_ZIEHUNG = 52;
                before = *program_;
                choose(5, 0);
              }),
              {"Bitte den Drucker anschalten", 1},
              {"Von welchem Spieler", 1},
              {"beim Drucken auf", 1, [this] { closeSoon(100); }}};
  EXPECT_EQ(program_->run(), 0);
  ASSERT_EQ(next_, answers_.size());
  EXPECT_EQ(shown_.back(), QString::fromStdString("\u00a0\n   Fehler Nr. " + std::to_string(ETIMEDOUT) +
                                                  " beim Drucken auf\n   " + fifo +
                                                  ": Der Drucker hat das Zeitlimit \xC3\xBC"
                                                  "berschritten"));
  EXPECT_EQ(icons_.back(), QMessageBox::Critical);
  EXPECT_EQ(program_->L_ZIEHUNG, before.L_ZIEHUNG);
  EXPECT_EQ(program_->X_NAME(1), before.X_NAME(1));
}

TEST_F(Faults, ClosingTheWindowWhileThePrinterTakesNothingEndsTheProgramWithZero) {
  const std::string fifo = (folder_ / "lp0").string();
  const FullPrinter printer(fifo);
  QtBackendOptions options;
  options.printerPorts = {fifo};  // the printer's patience as shipped: a lost close would wait a minute
  start(options);
  answers_ = {hintThen([this] {
                program_->C_SPIEL_BEGONNEN = 1;
                program_->L_ZIEHUNG = 52;
                choose(5, 0);
              }),
              {"Bitte den Drucker anschalten", 1},
              {"Von welchem Spieler", 1, [this] { closeSoon(300); }}};
  EXPECT_EQ(program_->run(), 0);
  EXPECT_EQ(next_, answers_.size());
  EXPECT_EQ(shown_.size(), answers_.size());  // no stop message
}

}  // namespace
}  // namespace lotto
