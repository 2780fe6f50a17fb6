// Random draws of a run on worker threads: the draws are cut at the chunks
// of the draw stream, played on the workers into results of their own and
// merged into the game on this thread in draw order, so the game ends as if
// it had played them alone, whatever the number of threads.
#pragma once

#include <functional>

#include "simulation/draw_batch.h"

namespace lotto {

class ThreadPool;

// Pieces in flight per worker: enough to keep the workers busy while this
// thread merges, draws the window or waits for a box; a stop waits for all
// of them.
inline constexpr int kPiecesPerWorker = 4;

// Plays up to `count` random draws after the run's L_ZIEHUNG on the
// workers, a piece in each slot of the pool.
// After each merge `afterMerge` is called, and where the whole piece was booked
// `between` may look at the window; false stops the draws there, as does the
// batch's watch after a big win. Returns the draws merged; L_ZIEHUNG and
// `stream` stand after them.
Count playOnWorkers(ThreadPool& pool, DrawBatch& batch, DrawStream& stream, const Run& run, Count count,
                    const std::function<void()>& afterMerge, const std::function<bool()>& between);

}  // namespace lotto
