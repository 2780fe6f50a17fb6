#include "simulation/thread_pool.h"

#include <malloc.h>

#include <algorithm>
#include <cassert>
#include <cerrno>
#include <condition_variable>
#include <cstdint>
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
  std::vector<bool> busy;
  bool stopping = false;
  std::size_t kept = SIZE_MAX;  // the workers from this one on end
  std::vector<std::thread> workers;

  void work(std::size_t worker) {
    std::unique_lock lock(mutex);
    for (;;) {
      taskReady.wait(lock, [&] { return stopping || worker >= kept || !queue.empty(); });
      if (queue.empty()) return;
      auto [slot, task] = std::move(queue.front());
      queue.pop_front();
      lock.unlock();
      task();
      lock.lock();
      busy[static_cast<std::size_t>(slot)] = false;
      taskEnded.notify_all();
    }
  }
};

ThreadPool::ThreadPool(int threads, int slots) : shared_(std::make_unique<Shared>()) {
  // The workers allocate little and seldom: they share malloc's arena. One
  // of each worker's own would reserve 64 MB of address space, which a limit
  // on memory counts as used.
  ::mallopt(M_ARENA_MAX, 1);
  shared_->busy.assign(static_cast<std::size_t>(slots), false);
  std::vector<std::thread>& workers = shared_->workers;
  workers.reserve(static_cast<std::size_t>(std::max(threads, 0)));
  // Any number plays the same draws.
  for (int t = 0; t < threads; ++t) {
    try {
      workers.emplace_back([this, worker = workers.size()] { shared_->work(worker); });
    } catch (const std::system_error& error) {
      // The last one started, idle still, ends: a thread of the window, a
      // dialog or the sound may need its room later.
      if (!workers.empty()) {
        {
          const std::lock_guard lock(shared_->mutex);
          shared_->kept = workers.size() - 1;
        }
        shared_->taskReady.notify_all();
        workers.back().join();
        workers.pop_back();
      }
      if (!workers.empty()) break;
      const int number = error.code().value();
      throw PlatformError(PlatformError::Operation::StartingThreads, "Rechenthreads", number,
                          number == EAGAIN ? outOfResourcesReason() : germanReason(number));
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
