// The draws of a game run and what the run shows and answers between them,
// as a small machine of its own: each step of P_SPIELEN's loop is a member,
// and the state those steps share (the cadence of the looks at the window,
// the input taken, the workers, the window "Lotto - Verlauf") lives here.
//
// Every draw is played and booked in full, but what nobody can see is drawn
// only when it can be seen: the top line and, with "Alles", the panel are
// drawn when events are handled, before anything modal and at the end. Both
// only ever grow, so the screen ends as if drawn at every draw. Keys and
// buttons change only when events are handled, so they are read then: every
// few milliseconds, after each big win whose signal let the events through,
// and at every draw while a button is held or a key was taken. A run on the
// workers stops at the draw after which input came and goes on one by one.
// After every batch, piece or single draw booked, the balances go into the
// game's history.
#pragma once

#include <memory>

#include "game/lotto.h"
#include "simulation/draw_batch.h"
#include "simulation/thread_pool.h"

namespace lotto {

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

}  // namespace lotto
