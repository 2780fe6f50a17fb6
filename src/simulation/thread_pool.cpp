/*
 * Runs queued tasks on worker threads. run marks the slot busy and queues the task, a worker takes
 * the oldest one and clears the slot when it has ended, and wait blocks on that flag. One mutex
 * guards queue, busy flags and stopping.
 */
#include "simulation/thread_pool.h"

#include <algorithm>
#include <cassert>
#include <cerrno>
#include <condition_variable>
#include <deque>
#include <mutex>
#include <system_error>
#include <thread>
#include <utility>
#include <vector>

#include "platform/platform_error.h"

namespace lotto {

struct ThreadPool::Shared {
  std::mutex mutex;
  std::condition_variable taskReady;  // to the workers
  std::condition_variable taskEnded;  // to the one who waits
  std::deque<std::pair<int, std::function<void()>>> queue;
  // True from run until the task has ended, so a slot whose task is still queued counts as busy
  // too.
  std::vector<bool> busy;
  bool stopping = false;
  std::vector<std::thread> workers;

  void work() {
    std::unique_lock lock(mutex);
    for (;;) {
      taskReady.wait(lock, [&] { return stopping || !queue.empty(); });
      // Stopping alone does not end a worker: tasks still queued run first.
      if (queue.empty()) return;
      auto [slot, task] = std::move(queue.front());
      queue.pop_front();
      // Unlocked during the task, so other workers and run can go on. A task must not throw, since
      // an exception leaving a thread ends the program.
      lock.unlock();
      task();
      lock.lock();
      busy[static_cast<std::size_t>(slot)] = false;
      // Wakes all, because waiters may wait for different slots.
      taskEnded.notify_all();
    }
  }
};

ThreadPool::ThreadPool(int threads, int slots) : shared_(std::make_unique<Shared>()) {
  shared_->busy.assign(static_cast<std::size_t>(slots), false);
  // As many as the system lets start: any number plays the same draws.
  for (int t = 0; t < threads; ++t) {
    try {
      shared_->workers.emplace_back([this] { shared_->work(); });
    } catch (const std::system_error& error) {
      // One started worker is enough to go on.
      if (!shared_->workers.empty()) break;
      const int number = error.code().value();
      throw PlatformError(
          PlatformError::Operation::StartingThreads, "Rechenthreads", number,
          number == EAGAIN ? "Nicht genügend Arbeitsspeicher oder zu viele Prozesse" : germanReason(number));
    }
  }
}

ThreadPool::~ThreadPool() {
  {
    const std::lock_guard lock(shared_->mutex);
    // Set under the mutex, or a worker between its check and its sleep could miss the wake-up.
    shared_->stopping = true;
  }
  shared_->taskReady.notify_all();
  for (auto& worker : shared_->workers) worker.join();
}

int ThreadPool::slots() const { return static_cast<int>(shared_->busy.size()); }

int ThreadPool::hardwareThreads() { return std::max(1u, std::thread::hardware_concurrency()); }

void ThreadPool::run(int slot, std::function<void()> task) {
  {
    const std::lock_guard lock(shared_->mutex);
    assert(slot >= 0 && slot < slots() && !shared_->busy[static_cast<std::size_t>(slot)]);
    shared_->busy[static_cast<std::size_t>(slot)] = true;
    shared_->queue.emplace_back(slot, std::move(task));
  }
  shared_->taskReady.notify_one();
}

void ThreadPool::wait(int slot) {
  assert(slot >= 0 && slot < slots());
  std::unique_lock lock(shared_->mutex);
  shared_->taskEnded.wait(lock, [&] { return !shared_->busy[static_cast<std::size_t>(slot)]; });
}

}  // namespace lotto
