#include <algorithm>
#include <memory>
#include <string>
#include <utility>

#include "game/lotto.h"
#include "platform/platform_error.h"
#include "platform/text_rules.h"
#include "simulation/draw_batch.h"
#include "simulation/parallel_draws.h"
#include "simulation/thread_pool.h"

namespace lotto {
namespace {

constexpr std::int64_t kLifetime = 80 * kDrawsPerYear;
constexpr std::int32_t kMostTypedDraws = 100000000;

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

void Lotto::P_WIE_LANGE() {
  P_AUSGABEN_BERECHNUNG();
  L_ZAHLEN_EINGABE = io.ALERT_BOX(1,
                                  " |         Möchten Sie die Ziehung der Woche eingeben,| |    oder dem Computer die "
                                  "Zufallszahlen erzeugen lassen ?",
                                  0, "Eingabe|Zufall");
  if (L_ZAHLEN_EINGABE == 1) P_ZAHLEN_EINGABE();
  do {
    L_ANZAHL_SPIELWOCHEN = 0;
    switch (io.ALERT_BOX(1, " |   |               Welchen Zeitraum möchten Sie spielen...| ", 0,
                         "1 Ziehung|1 Jahr|1 Leben|Unendlich|Eingabe")) {
      case 1:
        L_ANZAHL_SPIELWOCHEN = 1;
        break;
      case 2:
        L_ANZAHL_SPIELWOCHEN = kDrawsPerYear;
        break;
      case 3:
        L_ANZAHL_SPIELWOCHEN = kLifetime;
        break;
      case 4:
        // Longer than any game, so it always leads out of the refusal below.
        L_ANZAHL_SPIELWOCHEN = kEndlessPeriod;
        break;
      default:
        P_ZEITEINGABE();
        break;
    }
    if (L_ZIEHUNG >= L_ANZAHL_SPIELWOCHEN) {
      io.ALERT_BOX(1, " |   Es muß eine längere Zeit sein, wie schon gespielt wurde.", 1, "OK");
      L_ANZAHL_SPIELWOCHEN = 0;
    }
  } while (L_ANZAHL_SPIELWOCHEN <= 0);
  if (L_ZIEHUNG + 1 < L_ANZAHL_SPIELWOCHEN)
    L_SCHNELL =
        io.ALERT_BOX(1,
                     " |     Möchten Sie alle Gewinne sehen, oder Schnelldurchlauf| |    und nur auf Tastendruck "
                     "der Leertaste die Gewinne sehen ?",
                     2, "Alles|Schnell");
}

void Lotto::P_ZEITEINGABE() {
  io.SET_LINE(0, 3);
  io.FILL_BOX(80, 140, 550, 370);
  io.SET_COLOR(C_BLAU);
  io.PRINT_AT(16, 12, "Bitte geben Sie die Menge der Ziehungen ein ( 1 - 100 000 000 ).");
  io.NEW_LINE();
  io.SET_FILL(8);
  io.SET_COLOR(C_ROT);
  do {
    io.PRINT_AT(26, 15, "");
    L_ANZAHL_SPIELWOCHEN = leadingInteger(io.INPUT_TEXT());
  } while (L_ANZAHL_SPIELWOCHEN < 1 || L_ANZAHL_SPIELWOCHEN > kMostTypedDraws);
  io.SET_COLOR(0);
}

// Every draw is played and booked in full, but what nobody can see is drawn
// only when it can be seen: the top line and, with "Alles", the panel are
// drawn when events are handled, before anything modal and at the end. Both
// only ever grow, so the screen ends as if drawn at every draw. Keys and
// buttons change only when events are handled, so they are read then: every
// few milliseconds, after each big win whose signal let the events through,
// and at every draw while a button is held or a key was taken. A run on the
// workers stops at the draw after which input came and goes on one by one.
// A failure ends the run after the last whole draw, which keeps all it
// booked. After every batch, piece or single draw booked, the balances go
// into the game's history.
void Lotto::P_SPIELEN() {
  P_B_OXEN();
  P_BILDSCHIRM();
  io.SET_COLOR(C_BLAU);
  drawMessage(370, "  Info links / Abbruch rechts !      ");
  io.SET_COLOR(0);
  C_SPIEL_BEGONNEN = 1;
  io.SET_MOUSE_POSITION(300, 360);
  describeRunKeys(*this);

  const bool random = L_ZAHLEN_EINGABE == 2;
  const bool showAll = L_SCHNELL == 1;
  int threads = runThreads > 0 ? runThreads : ThreadPool::hardwareThreads();
  std::unique_ptr<ThreadPool> workers;  // made when first needed
  int untilEventCheck = 1;
  bool readInput = true;    // at the first draw, and after a held button or a taken key
  bool inputTaken = false;  // after the draw just booked, not answered yet
  bool panelDrawn = false;
  int key = 0;  // taken, not answered yet

  // The waiting key and the buttons, or the button a key stands for; true
  // if there are any. The system asking the program to end stands for the
  // right button answered "Ja".
  auto takeInput = [&] {
    key = io.KEY_PRESSED();
    L_W = io.MOUSE_BUTTONS();
    if (L_W == 0) L_W = buttonOfKey(key);
    if (io.terminationRequested()) L_W = 2;
    inputTaken = key != 0 || L_W != 0;
    return inputTaken;
  };
  // The space bar shows the panel in "Schnell", the left button the
  // information, the right one asks whether to stop.
  auto answerInput = [&] {
    if (L_SCHNELL == 2 && (key & 0xFF) == kKeySpace) P_TREFFER_PRINTEN();
    key = 0;
    if (L_W == 1) {
      P_INFORMATION(0);
      describeRunKeys(*this);
    } else if (L_W == 2 && !io.terminationRequested()) {
      L_W = io.ALERT_BOX(1, "  Spiel abbrechen oder unterbrechen?", 1, "Nein|Ja");
      io.SET_MOUSE_POSITION(300, 360);
    }
    readInput = std::exchange(inputTaken, false);
    untilEventCheck = 1;
  };
  auto showAllPanel = [&] {
    updatePanelValues();
    drawPanel();
    panelDrawn = true;
  };
  // Where the run looks at the window, the window "Lotto - Verlauf" is given
  // the game anew when it is due; one given a view during the run is given
  // the last one at its end, however soon after the one before.
  bool historyGiven = false;
  auto updateHistory = [&] {
    if (!io.historyDue()) return;
    io.updateHistory(makeHistoryView(*this));
    historyGiven = true;
  };

  // A signal shows the draw it sounds for, and its closing pause lets the
  // window's events through. The signals hold the run up for seconds, so
  // the window "Lotto - Verlauf" follows it after them, the game whole at
  // the signal's draw.
  const BigWinWatch watch{[&] {
                            if (C_TON == 1) drawTopLine(*this, L_ZIEHUNG);
                          },
                          [&] {
                            if (C_TON != 1 || !io.eventsDue()) return false;
                            io.handleEvents();
                            return takeInput();
                          },
                          [&] { return C_TON == 1 && io.historyDue(); },
                          [&] {
                            addBalancePoint(*this);
                            updateHistory();
                          }};
  DrawBatch batch(*this, &drawStream(), &watch);

  // Between the merged draws on the workers, a look at the window as after
  // the last of them; false when input came.
  auto betweenDraws = [&] {
    updateHistory();
    if (!io.eventsDue()) return true;
    drawTopLine(*this, L_ZIEHUNG);
    io.handleEvents();
    return !takeInput();
  };

  const Count periodWidth = L_ANZAHL_SPIELWOCHEN == kEndlessPeriod ? 0 : BalanceHistory::widthFor(L_ANZAHL_SPIELWOCHEN);
  auto play = [&] {
    do {
      // Runs longer than a chunk of the draw stream go to the workers, as
      // many as the system lets start, once the first chunk is played here:
      // its batches end with the logarithmic stretches of the balances, so
      // that the chart of a long game has its points from the first draw on.
      if (random && L_SCHNELL == 2 && threads > 1 && !readInput && L_ANZAHL_SPIELWOCHEN - L_ZIEHUNG > kChunkDraws &&
          L_ZIEHUNG >= kChunkDraws) {
        if (!workers) {
          try {
            workers = std::make_unique<ThreadPool>(threads, kPiecesPerWorker * threads);
          } catch (const PlatformError& error) {
            threads = 1;  // this thread alone plays the same draws
            showFailure(error);
            continue;
          }
        }
        playOnWorkers(*workers, batch, drawStream(), *this, batch.exactDraws(L_ANZAHL_SPIELWOCHEN - L_ZIEHUNG),
                      betweenDraws);
        L_JAHRE = L_ZIEHUNG / kDrawsPerYear;
        untilEventCheck = 1;
        if (inputTaken) answerInput();
        continue;
      }

      // The draws before the next look at the events, when nobody can see
      // them, in one batch.
      Count quiet = readInput ? 0 : std::min<Count>(untilEventCheck - 1, L_ANZAHL_SPIELWOCHEN - L_ZIEHUNG);
      const Count width = std::max(balanceHistory.width(), periodWidth);
      if (width < kCutBucketsBelow) quiet = std::min(quiet, (L_ZIEHUNG / width + 1) * width - L_ZIEHUNG);
      quiet = std::min(quiet, BalanceHistory::stretchEnd(L_ZIEHUNG + 1) - L_ZIEHUNG);
      if (quiet > 0) {
        const Count first = ++L_ZIEHUNG;
        batch.play(quiet, random);
        L_JAHRE = L_ZIEHUNG / kDrawsPerYear;
        addBalancePoint(*this);
        untilEventCheck -= static_cast<int>(L_ZIEHUNG - first + 1);
        if (showAll) updatePanelValues();
        if (inputTaken) {
          if (showAll) showAllPanel();
          answerInput();
          continue;
        }
        if (L_ZIEHUNG >= L_ANZAHL_SPIELWOCHEN) break;
        if (untilEventCheck > 1) continue;  // ended at a bucket's end
      }

      bool eventsNow = false;
      if (--untilEventCheck == 0) {
        eventsNow = io.eventsDue();
        untilEventCheck = eventsNow ? 1 : kDrawsBetweenEventChecks;
        updateHistory();
      }
      const bool pollInput = readInput || eventsNow;
      if (pollInput) drawTopLine(*this, L_ZIEHUNG + 1);
      if (eventsNow) {
        if (showAll && panelDrawn) drawPanel();  // as the last draw left it
        io.handleEvents();
      }

      ++L_ZIEHUNG;
      L_TREFFER.renew();
      batch.play(1, random);
      L_JAHRE = L_ZIEHUNG / kDrawsPerYear;
      addBalancePoint(*this);

      if (pollInput && !inputTaken) takeInput();
      if (showAll && (pollInput || inputTaken)) showAllPanel();
      if (inputTaken) {
        answerInput();
      } else if (pollInput) {
        readInput = false;
      }
    } while (L_ZIEHUNG < L_ANZAHL_SPIELWOCHEN && L_W != 2);
  };
  // Also after a failure, which leaves the game after its last whole draw:
  // a point of the balances there.
  auto endRun = [&] {
    addBalancePoint(*this);
    if (historyGiven || io.historyDue()) io.updateHistory(makeHistoryView(*this));
    L_JAHRE = L_ZIEHUNG / kDrawsPerYear;
    drawTopLine(*this, L_ZIEHUNG);
    P_TREFFER_PRINTEN();
    io.SET_COLOR(C_H_ROT);
    drawMessage(370, " Bitte im Menü auswählen !");
    io.SET_COLOR(0);
  };

  try {
    play();
  } catch (const std::exception& error) {
    endRun();
    showFailure(error);
    return;
  }
  endRun();
}

}  // namespace lotto
