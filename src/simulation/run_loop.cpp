// The draws of a game run and what the run shows and answers between them,
// as a small machine of its own: each step of P_SPIELEN's loop is a member,
// and the state those steps share (the cadence of the looks at the window,
// the input taken, the workers, the window "Lotto - Verlauf") lives here.
//
// Every draw is played and booked in full, but what nobody can see is drawn
// only when it can be seen: the top line and, with "Alles", the panel are
// drawn when events are handled, after each signal (the panel with the game
// whole at its draw), before anything modal and at the end. Both
// only ever grow, so the screen ends as if drawn at every draw. Keys and
// buttons change only when events are handled, so they are read then: every
// few milliseconds, after each big win whose signal let the events through,
// and at every draw while a button is held or a key was taken. A run on the
// workers stops at the draw after which input came and goes on one by one.
// After every batch, piece or single draw booked, the balances go into the
// game's history.
//
// P_SPIELEN, at the end, drives it.
#include <algorithm>
#include <exception>
#include <memory>
#include <string>
#include <utility>

#include "game/lotto.h"
#include "platform/cp1252_literal.h"
#include "platform/platform_error.h"
#include "simulation/draw_batch.h"
#include "simulation/parallel_draws.h"
#include "simulation/thread_pool.h"

namespace lotto {
namespace {

// Window events are looked at every so many draws; after any input, at the
// next draw again, so a queue of inputs is taken one a draw.
constexpr int kDrawsBetweenEventChecks = 65536;

// Quiet draws stop at the end of each bucket of the balance history as the
// game will have them at the end of its period (an endless one: as it has
// them now), while they are narrower than this: the chart of a shorter game
// has a point at the end of every bucket, at the cost of a batch each. A
// longer one takes the points of its batches as they come. They stop at the
// end of every logarithmic stretch too, twenty a decade.
constexpr Count kCutBucketsBelow = 4096;

// The top line: the draw count at x 20, the years at x 200, both inside the
// field (6, 6)-(312, 26) whose last inner pixel is this.
constexpr int kDrawsX = 20;
constexpr int kYearsX = 200;
constexpr int kTopFieldInsideRight = 310;

// Keys beside the buttons: "i" as the left one, Escape as the right one.
int buttonOfKey(int key) {
  switch (key & 0xFF) {
    case 'i':
    case 'I':
      return 1;
    case kKeyEscape:
      return 2;
    default:
      return 0;
  }
}

void describeRunKeys(Primitives& io, const Run& run) {
  io.describeKeys(run.L_SCHNELL == 2 ? "i: Information, Esc: Abbruch, Leertaste: Gewinne zeigen"
                                     : "i: Information, Esc: Abbruch");
}

// The draw count and the years of a draw. A years text too long for the
// rest of the field ends at its edge instead, so however long a run lasts
// the full value stands inside the frame. Both texts only grow, so each
// covers the one before.
void drawTopLine(Primitives& io, const Settings& settings, Count draw) {
  const std::string years = std::to_string(draw / kDrawsPerYear) + " Jahre";
  const int yearsX = std::min(kYearsX, kTopFieldInsideRight + 1 - static_cast<int>(years.size()) * kCellWidth);
  io.SET_COLOR(settings.C_BLAU);
  io.DRAW_TEXT(kDrawsX, 8, std::to_string(draw) + " Ziehung");
  io.DRAW_TEXT(yearsX, 8, years);
  io.SET_COLOR(0);
}

class RunLoop {
 public:
  RunLoop(Lotto& game, DrawStream& stream);
  RunLoop(const RunLoop&) = delete;
  RunLoop& operator=(const RunLoop&) = delete;

  // The draws until the period ends or the user stops the run.
  void play();
  // The run's end, also after a failure, which leaves the game after its
  // last whole draw: the balances, the window "Lotto - Verlauf", the top
  // line, the panel and the message.
  void end();

 private:
  // What a step leaves the loop to do next.
  enum class Next { kLoop, kEnd, kOneDraw };

  // A run longer than a chunk of the draw stream on the workers, as many as
  // the system lets start; false where it is not one.
  bool playPiecesOnWorkers();
  // The draws before the next look at the events, when nobody can see them,
  // in one batch.
  Next playQuietDraws();
  // One draw, with a look at the events and the input where due.
  void playOneDraw();

  // The waiting key and the buttons, or the button a key stands for; true if
  // there are any.
  bool takeInput();
  // The space bar, the left button, the right one, after the draw booked.
  void answerInput();
  void showAllPanel();
  // Gives the window "Lotto - Verlauf" the game anew where it is due.
  void updateHistory();
  // Between the merged draws on the workers, a look at the window as after
  // the last of them; false when input came.
  bool betweenDraws();

  Lotto& game_;
  Primitives& io_;
  DrawStream& stream_;
  const bool random_;
  const bool showAll_;
  int threads_;
  std::unique_ptr<ThreadPool> workers_;  // made when first needed
  int untilEventCheck_ = 1;
  bool readInput_ = true;    // at the first draw, and after a held button or a taken key
  bool inputTaken_ = false;  // after the draw just booked, not answered yet
  bool panelDrawn_ = false;
  int key_ = 0;                // taken, not answered yet
  bool historyGiven_ = false;  // a view during the run: the last one at its end too
  const Count periodWidth_;    // the balance history's buckets at the period's end
  const BigWinWatch watch_;
  DrawBatch batch_;
};

RunLoop::RunLoop(Lotto& game, DrawStream& stream)
    : game_(game),
      io_(game.io),
      stream_(stream),
      random_(game.L_ZAHLEN_EINGABE == 2),
      showAll_(game.L_SCHNELL == 1),
      threads_(game.runThreads > 0 ? game.runThreads : ThreadPool::hardwareThreads()),
      periodWidth_(game.L_ANZAHL_SPIELWOCHEN == kEndlessPeriod ? 0
                                                               : BalanceHistory::widthFor(game.L_ANZAHL_SPIELWOCHEN)),
      // A signal shows the draw it sounds for, and its closing pause lets
      // the window's events through. The signals hold the run up for
      // seconds, so the window "Lotto - Verlauf" and, with "Alles", the
      // panel follow it after them, the game whole at the signal's draw.
      watch_{[this] {
               if (game_.C_TON == 1) drawTopLine(io_, game_, game_.L_ZIEHUNG);
             },
             [this] {
               if (game_.C_TON != 1 || !io_.eventsDue()) return false;
               io_.handleEvents();
               return takeInput();
             },
             [this] { return game_.C_TON == 1 && (showAll_ || io_.historyDue()); },
             [this] {
               addBalancePoint(game_, game_, game_);
               updateHistory();
               if (showAll_) showAllPanel();
             }},
      batch_(
          {game, game, game, game, game, game}, game.cpuLevel, &stream,
          [&game](WinClass winClass) { game.soundSignal(winClass); }, &watch_) {
  describeRunKeys(io_, game_);
}

void RunLoop::play() {
  do {
    if (playPiecesOnWorkers()) continue;
    const Next next = playQuietDraws();
    if (next == Next::kEnd) break;
    if (next == Next::kOneDraw) playOneDraw();
  } while (game_.L_ZIEHUNG < game_.L_ANZAHL_SPIELWOCHEN && game_.L_W != 2);
}

// With "Alles" only where no signal sounds, the panel shown of the merged
// draws as after their last; only once the first chunk is played here: its
// batches end with the logarithmic stretches of the balances, so that the
// chart of a long game has its points from the first draw on.
bool RunLoop::playPiecesOnWorkers() {
  if (!random_ || (game_.L_SCHNELL != 2 && game_.C_TON == 1) || threads_ <= 1 || readInput_ ||
      game_.L_ANZAHL_SPIELWOCHEN - game_.L_ZIEHUNG <= kChunkDraws || game_.L_ZIEHUNG < kChunkDraws)
    return false;
  if (!workers_) {
    try {
      workers_ = std::make_unique<ThreadPool>(threads_, kPiecesPerWorker * threads_);
    } catch (const PlatformError& error) {
      threads_ = 1;  // this thread alone plays the same draws
      game_.showFailure(error);
      return true;
    }
  }
  playOnWorkers(
      *workers_, batch_, stream_, game_, batch_.exactDraws(game_.L_ANZAHL_SPIELWOCHEN - game_.L_ZIEHUNG),
      [this] { addBalancePoint(game_, game_, game_); }, [this] { return betweenDraws(); });
  game_.L_JAHRE = game_.L_ZIEHUNG / kDrawsPerYear;
  untilEventCheck_ = 1;
  if (inputTaken_) answerInput();
  return true;
}

RunLoop::Next RunLoop::playQuietDraws() {
  Count quiet = readInput_ ? 0 : std::min<Count>(untilEventCheck_ - 1, game_.L_ANZAHL_SPIELWOCHEN - game_.L_ZIEHUNG);
  const Count width = std::max(game_.balanceHistory.width(), periodWidth_);
  if (width < kCutBucketsBelow) quiet = std::min(quiet, (game_.L_ZIEHUNG / width + 1) * width - game_.L_ZIEHUNG);
  quiet = std::min(quiet, BalanceHistory::stretchEnd(game_.L_ZIEHUNG + 1) - game_.L_ZIEHUNG);
  if (quiet <= 0) return Next::kOneDraw;
  const Count first = ++game_.L_ZIEHUNG;
  batch_.play(quiet, random_);
  game_.L_JAHRE = game_.L_ZIEHUNG / kDrawsPerYear;
  addBalancePoint(game_, game_, game_);
  untilEventCheck_ -= static_cast<int>(game_.L_ZIEHUNG - first + 1);
  if (showAll_) game_.updatePanelValues();
  if (inputTaken_) {
    if (showAll_) showAllPanel();
    answerInput();
    return Next::kLoop;
  }
  if (game_.L_ZIEHUNG >= game_.L_ANZAHL_SPIELWOCHEN) return Next::kEnd;
  return untilEventCheck_ > 1 ? Next::kLoop : Next::kOneDraw;  // ended at a bucket's end, or the look is due
}

void RunLoop::playOneDraw() {
  bool eventsNow = false;
  if (--untilEventCheck_ == 0) {
    eventsNow = io_.eventsDue();
    untilEventCheck_ = eventsNow ? 1 : kDrawsBetweenEventChecks;
    updateHistory();
  }
  const bool pollInput = readInput_ || eventsNow;
  if (pollInput) drawTopLine(io_, game_, game_.L_ZIEHUNG + 1);
  if (eventsNow) {
    if (showAll_ && panelDrawn_) game_.drawPanel();  // as the last draw left it
    io_.handleEvents();
  }

  ++game_.L_ZIEHUNG;
  game_.L_TREFFER.renew();
  batch_.play(1, random_);
  game_.L_JAHRE = game_.L_ZIEHUNG / kDrawsPerYear;
  addBalancePoint(game_, game_, game_);

  if (pollInput && !inputTaken_) takeInput();
  if (showAll_ && (pollInput || inputTaken_)) showAllPanel();
  if (inputTaken_) {
    answerInput();
  } else if (pollInput) {
    readInput_ = false;
  }
}

// The system asking the program to end stands for the right button
// answered "Ja".
bool RunLoop::takeInput() {
  key_ = io_.KEY_PRESSED();
  game_.L_W = io_.MOUSE_BUTTONS();
  if (game_.L_W == 0) game_.L_W = buttonOfKey(key_);
  if (io_.terminationRequested()) game_.L_W = 2;
  inputTaken_ = key_ != 0 || game_.L_W != 0;
  return inputTaken_;
}

// The space bar shows the panel in "Schnell", the left button the
// information, the right one asks whether to stop.
void RunLoop::answerInput() {
  if (game_.L_SCHNELL == 2 && (key_ & 0xFF) == kKeySpace) game_.P_TREFFER_PRINTEN();
  key_ = 0;
  if (game_.L_W == 1) {
    game_.P_INFORMATION(0);
    describeRunKeys(io_, game_);
  } else if (game_.L_W == 2 && !io_.terminationRequested()) {
    game_.L_W = io_.ALERT_BOX(1, "  Spiel abbrechen oder unterbrechen?", 1, "Nein|Ja");
    io_.SET_MOUSE_POSITION(300, 360);
  }
  readInput_ = std::exchange(inputTaken_, false);
  untilEventCheck_ = 1;
}

void RunLoop::showAllPanel() {
  game_.updatePanelValues();
  game_.drawPanel();
  panelDrawn_ = true;
}

void RunLoop::updateHistory() {
  if (!io_.historyDue()) return;
  io_.updateHistory(game_.historyView());
  historyGiven_ = true;
}

bool RunLoop::betweenDraws() {
  updateHistory();
  if (showAll_) game_.updatePanelValues();
  if (!io_.eventsDue()) return true;
  drawTopLine(io_, game_, game_.L_ZIEHUNG);
  if (showAll_) showAllPanel();
  io_.handleEvents();
  return !takeInput();
}

void RunLoop::end() {
  addBalancePoint(game_, game_, game_);
  if (historyGiven_ || io_.historyDue()) io_.updateHistory(game_.historyView());
  game_.L_JAHRE = game_.L_ZIEHUNG / kDrawsPerYear;
  drawTopLine(io_, game_, game_.L_ZIEHUNG);
  game_.P_TREFFER_PRINTEN();
  io_.SET_COLOR(game_.C_H_ROT);
  game_.drawMessage(370, " Bitte im Menü auswählen !"_cp1252);
  io_.SET_COLOR(0);
}

}  // namespace

// The game screen and the run's hint, then the draws until the period ends
// or the user stops; a failure ends the run after the last whole draw,
// which keeps all it booked.
void Lotto::P_SPIELEN() {
  P_B_OXEN();
  P_BILDSCHIRM();
  io.SET_COLOR(C_BLAU);
  drawMessage(370, "  Info links / Abbruch rechts !      ");
  io.SET_COLOR(0);
  flow().gameStarted();
  io.SET_MOUSE_POSITION(300, 360);
  RunLoop run(*this, drawStream());
  try {
    run.play();
  } catch (const std::exception& error) {
    run.end();
    showFailure(error);
    return;
  }
  run.end();
}

}  // namespace lotto
