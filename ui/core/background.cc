#include "ui/core/background.h"

#include <unistd.h>

#include <atomic>
#include <condition_variable>
#include <deque>
#include <mutex>
#include <string>
#include <system_error>
#include <utility>

#include "base/fatal.h"
#include "base/logging.h"
#include "base/thread_name.h"

namespace vuvodo {

struct Background::Pool {
  std::mutex mutex;
  std::condition_variable work_ready;
  std::condition_variable worker_ended;
  std::deque<base::UniqueFunction<void()>> queue;
  bool stopped = false;
  // Read by running work without the lock.
  std::atomic<bool> stopping{false};
  // Per worker, under the lock: whether it has left its loop (its thread is about to end).
  std::vector<bool> ended;
};

namespace {

// The pool whose worker the calling thread is, if any.
thread_local const std::atomic<bool>* current_pool_stopping = nullptr;

}  // namespace

void Background::run_worker(const std::shared_ptr<Pool>& pool, size_t index) {
  current_pool_stopping = &pool->stopping;
  for (;;) {
    base::UniqueFunction<void()> work;
    {
      std::unique_lock lock(pool->mutex);
      pool->work_ready.wait(lock, [&] { return pool->stopped || !pool->queue.empty(); });
      if (pool->stopped) {
        pool->ended[index] = true;
        break;
      }
      work = std::move(pool->queue.front());
      pool->queue.pop_front();
    }
    work();
  }
  current_pool_stopping = nullptr;
  pool->worker_ended.notify_all();
}

Background::Background() : Background(sysconf(_SC_NPROCESSORS_ONLN)) {}

Background::Background(long online_processors) : pool_(std::make_shared<Pool>()) {
  const size_t workers = online_processors > 0 ? static_cast<size_t>(online_processors) : 1;
  pool_->ended.assign(workers, false);
  workers_.reserve(workers);
  for (size_t i = 0; i < workers; ++i) {
    try {
      // Each worker holds the pool, so one left to end by itself after a stop still has it.
      workers_.emplace_back([pool = pool_, i, name = "background-executor-" + std::to_string(i)] {
        base::set_thread_name(name);
        run_worker(pool, i);
      });
    } catch (const std::system_error&) {
      base::fatal("failed to start a background executor thread");
    }
  }
}

Background::~Background() { stop(); }

void Background::stop() {
  std::deque<base::UniqueFunction<void()>> dropped;
  {
    std::lock_guard lock(pool_->mutex);
    pool_->stopped = true;
    pool_->stopping = true;
    dropped.swap(pool_->queue);
  }
  pool_->work_ready.notify_all();
  // Outside the lock: what the dropped work holds may spawn as it goes.
  dropped.clear();

  const std::thread::id self = std::this_thread::get_id();
  std::vector<bool> ended;
  {
    std::unique_lock lock(pool_->mutex);
    const auto all_ended = [&] {
      for (size_t i = 0; i < workers_.size(); ++i) {
        if (workers_[i].joinable() && workers_[i].get_id() != self && !pool_->ended[i]) {
          return false;
        }
      }
      return true;
    };
    pool_->worker_ended.wait_until(lock, std::chrono::steady_clock::now() + kStopWait, all_ended);
    ended = pool_->ended;
  }
  size_t left = 0;
  for (size_t i = 0; i < workers_.size(); ++i) {
    std::thread& worker = workers_[i];
    if (!worker.joinable()) continue;
    if (ended[i] && worker.get_id() != self) {
      worker.join();
    } else {
      // Still busy past the wait, or the caller itself: it ends by itself, holding the pool.
      left += worker.get_id() != self ? 1 : 0;
      worker.detach();
    }
  }
  if (left > 0) {
    base::logger("vuvodo::core")
        ->warn("{} background workers were still busy {} ms after the pool stopped", left,
               kStopWait.count());
  }
}

bool Background::stop_requested() {
  return current_pool_stopping != nullptr && current_pool_stopping->load();
}

void Background::spawn(base::UniqueFunction<void()> work) const {
  bool queued = false;
  {
    std::lock_guard lock(pool_->mutex);
    if (!pool_->stopped) {
      pool_->queue.push_back(std::move(work));
      queued = true;
    }
  }
  // Work spawned after a stop goes here, outside the lock, as a stop drops what is queued.
  if (queued) pool_->work_ready.notify_one();
}

}  // namespace vuvodo
