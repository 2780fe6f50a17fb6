/*
 * Plays the draws through a ring of slots: pieces go to the workers at its tail, and this thread
 * waits for the one at its head, so they are merged in draw order. A copy of the stream runs ahead
 * to cut pieces, while the caller's moves only with merged draws.
 */
#include "simulation/parallel_draws.h"

#include <algorithm>
#include <vector>

#include "simulation/thread_pool.h"

namespace lotto {

Count playOnWorkers(ThreadPool& pool, DrawBatch& batch, DrawStream& stream, const Run& run, Count count,
                    const std::function<void()>& afterMerge, const std::function<bool()>& between) {
  const int slots = pool.slots();
  struct Slot {
    DrawPiece piece;
    DrawStream after;  // the stream behind the piece, but for its random state
    DrawResult result;
  };
  std::vector<Slot> pending(static_cast<std::size_t>(slots));
  DrawStream ahead = stream;
  const Count first = run.L_ZIEHUNG + 1;
  Count dispatched = 0, merged = 0;
  int head = 0, inFlight = 0;
  // Whatever ends the draws here, no worker may go on with them.
  struct Drain {
    ThreadPool& pool;
    int slots;
    // Runs before `pending` is destroyed, being declared after it: the workers hold references
    // into its slots.
    ~Drain() {
      for (int slot = 0; slot < slots; ++slot) pool.wait(slot);
    }
  } drain{pool, slots};
  auto dispatch = [&] {
    for (; inFlight < slots && dispatched < count; ++inFlight) {
      // The ring's tail: with 8 slots, head 6 and 3 in flight, slot 9 % 8 = 1.
      Slot& slot = pending[static_cast<std::size_t>((head + inFlight) % slots)];
      ahead.refill();
      const Count draws = std::min(ahead.left, count - dispatched);
      slot.piece = {ahead.current, draws, first + dispatched, batch.countedBig()};
      ahead.left -= draws;
      slot.after = ahead;
      dispatched += draws;
      pool.run((head + inFlight) % slots, [&batch, &slot] { batch.playPiece(slot.piece, slot.result); });
    }
  };
  dispatch();
  bool going = true;
  while (inFlight > 0) {
    const int done = head;
    pool.wait(done);
    head = (head + 1) % slots;
    --inFlight;
    if (!going) continue;  // draws beyond the stop are dropped
    Slot& slot = pending[static_cast<std::size_t>(done)];
    const Count booked = batch.merge(slot.result, slot.piece, true);
    afterMerge();
    stream = slot.after;
    stream.current = slot.result.end;
    // Draws not booked go back to the chunk: of 1000 with 400 booked, 600 are left again.
    stream.left += slot.piece.count - booked;
    merged += booked;
    // Only after the merge, so that the draws booked before the failure stay.
    if (slot.result.failure) std::rethrow_exception(slot.result.failure);
    going = booked == slot.piece.count && between();
    if (going) dispatch();
  }
  return merged;
}

}  // namespace lotto
