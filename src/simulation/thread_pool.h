// Worker threads for the draws of a run: a fixed number of them, each task
// put into one of a few slots and waited for by its slot. Idle workers
// block; nothing spins. The only place of the game that uses threads.
#pragma once

#include <functional>
#include <memory>

namespace lotto {

class ThreadPool {
 public:
  // Up to `threads` workers and as many slots as `slots`. Where the system
  // refuses a worker, the one started last ends again, so that the
  // program's own threads still find room; a PlatformError if none is left.
  ThreadPool(int threads, int slots);
  ~ThreadPool();
  ThreadPool(const ThreadPool&) = delete;
  ThreadPool& operator=(const ThreadPool&) = delete;

  int slots() const;

  // The threads the machine runs at once, at least 1.
  static int hardwareThreads();

  // Runs the task on a worker; the slot must be free. Tasks start in the
  // order given.
  void run(int slot, std::function<void()> task);
  // Blocks until the task of the slot has ended; at once for a free slot.
  void wait(int slot);

 private:
  struct Shared;
  std::unique_ptr<Shared> shared_;
};

}  // namespace lotto
