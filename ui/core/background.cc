#include "ui/core/background.h"

#include <unistd.h>

#include <condition_variable>
#include <deque>
#include <mutex>
#include <string>
#include <system_error>
#include <thread>
#include <utility>

#include "base/fatal.h"
#include "base/thread_name.h"

namespace vuvodo {

struct Background::Pool {
  std::mutex mutex;
  std::condition_variable work_ready;
  std::deque<base::UniqueFunction<void()>> queue;
  bool stopped = false;
};

void Background::run_worker(const std::shared_ptr<Pool>& pool) {
  for (;;) {
    base::UniqueFunction<void()> work;
    {
      std::unique_lock lock(pool->mutex);
      pool->work_ready.wait(lock, [&] { return pool->stopped || !pool->queue.empty(); });
      if (pool->stopped) {
        return;
      }
      work = std::move(pool->queue.front());
      pool->queue.pop_front();
    }
    work();
  }
}

Background::Background() : Background(sysconf(_SC_NPROCESSORS_ONLN)) {}

Background::Background(long online_processors) : pool_(std::make_shared<Pool>()) {
  long workers = online_processors > 0 ? online_processors : 1;
  for (long i = 0; i < workers; ++i) {
    try {
      // Detached: nobody joins a worker; each holds the pool until it has seen the stop.
      std::thread([pool = pool_, name = "background-executor-" + std::to_string(i)] {
        base::set_thread_name(name);
        run_worker(pool);
      }).detach();
    } catch (const std::system_error&) {
      base::fatal("failed to start a background executor thread");
    }
  }
}

Background::~Background() {
  std::deque<base::UniqueFunction<void()>> dropped;
  {
    std::lock_guard lock(pool_->mutex);
    pool_->stopped = true;
    dropped.swap(pool_->queue);
  }
  pool_->work_ready.notify_all();
}

void Background::spawn(base::UniqueFunction<void()> work) const {
  {
    std::lock_guard lock(pool_->mutex);
    pool_->queue.push_back(std::move(work));
  }
  pool_->work_ready.notify_one();
}

}  // namespace vuvodo
