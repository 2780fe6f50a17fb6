#include "simulation/run_loop.h"

#include <algorithm>
#include <string>
#include <utility>

#include "platform/cp1252_literal.h"
#include "platform/platform_error.h"
#include "simulation/parallel_draws.h"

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

void describeRunKeys(Lotto& game) {
  game.io.describeKeys(game.L_SCHNELL == 2 ? "i: Information, Esc: Abbruch, Leertaste: Gewinne zeigen"
                                           : "i: Information, Esc: Abbruch");
}

// The draw count and the years of a draw. A years text too long for the
// rest of the field ends at its edge instead, so however long a run lasts
// the full value stands inside the frame. Both texts only grow, so each
// covers the one before.
void drawTopLine(Lotto& game, Count draw) {
  const std::string years = std::to_string(draw / kDrawsPerYear) + " Jahre";
  const int yearsX = std::min(kYearsX, kTopFieldInsideRight + 1 - static_cast<int>(years.size()) * kCellWidth);
  game.io.SET_COLOR(game.C_BLAU);
  game.io.DRAW_TEXT(kDrawsX, 8, std::to_string(draw) + " Ziehung");
  game.io.DRAW_TEXT(yearsX, 8, years);
  game.io.SET_COLOR(0);
}

}  // namespace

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
               if (game_.C_TON == 1) drawTopLine(game_, game_.L_ZIEHUNG);
             },
             [this] {
               if (game_.C_TON != 1 || !io_.eventsDue()) return false;
               io_.handleEvents();
               return takeInput();
             },
             [this] { return game_.C_TON == 1 && (showAll_ || io_.historyDue()); },
             [this] {
               addBalancePoint(game_);
               updateHistory();
               if (showAll_) showAllPanel();
             }},
      batch_(game, &stream, &watch_) {
  describeRunKeys(game_);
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
  playOnWorkers(*workers_, batch_, stream_, game_, batch_.exactDraws(game_.L_ANZAHL_SPIELWOCHEN - game_.L_ZIEHUNG),
                [this] { return betweenDraws(); });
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
  addBalancePoint(game_);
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
  if (pollInput) drawTopLine(game_, game_.L_ZIEHUNG + 1);
  if (eventsNow) {
    if (showAll_ && panelDrawn_) game_.drawPanel();  // as the last draw left it
    io_.handleEvents();
  }

  ++game_.L_ZIEHUNG;
  game_.L_TREFFER.renew();
  batch_.play(1, random_);
  game_.L_JAHRE = game_.L_ZIEHUNG / kDrawsPerYear;
  addBalancePoint(game_);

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
    describeRunKeys(game_);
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
  io_.updateHistory(makeHistoryView(game_));
  historyGiven_ = true;
}

bool RunLoop::betweenDraws() {
  updateHistory();
  if (showAll_) game_.updatePanelValues();
  if (!io_.eventsDue()) return true;
  drawTopLine(game_, game_.L_ZIEHUNG);
  if (showAll_) showAllPanel();
  io_.handleEvents();
  return !takeInput();
}

void RunLoop::end() {
  addBalancePoint(game_);
  if (historyGiven_ || io_.historyDue()) io_.updateHistory(makeHistoryView(game_));
  game_.L_JAHRE = game_.L_ZIEHUNG / kDrawsPerYear;
  drawTopLine(game_, game_.L_ZIEHUNG);
  game_.P_TREFFER_PRINTEN();
  io_.SET_COLOR(game_.C_H_ROT);
  game_.drawMessage(370, " Bitte im Menü auswählen !"_cp1252);
  io_.SET_COLOR(0);
}

}  // namespace lotto
