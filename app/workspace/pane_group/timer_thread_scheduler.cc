/*
 * Runs delayed tasks on one worker thread, fed from a map whose first entry is the next one due.
 * Callers add entries under the mutex and wake the worker, which sleeps until the earliest
 * deadline.
 */
#include "app/workspace/pane_group/timer_thread_scheduler.h"

#include <pthread.h>

namespace vorn::pane_group {

// `thread_` is declared last, so the mutex, map and flag exist before `run` uses them.
TimerThreadScheduler::TimerThreadScheduler() : thread_([this] { run(); }) {}

TimerThreadScheduler::~TimerThreadScheduler() {
  {
    // Setting the flag under the lock keeps the worker from missing the wake-up between its check
    // and its wait.
    std::lock_guard lock(mutex_);
    stopping_ = true;
  }
  changed_.notify_all();
  thread_.join();
}

std::shared_ptr<TimerThreadScheduler> TimerThreadScheduler::shared() {
  static const auto scheduler = std::make_shared<TimerThreadScheduler>();
  return scheduler;
}

void TimerThreadScheduler::run_after(std::chrono::nanoseconds delay,
                                     base::UniqueFunction<void()> task) {
  {
    std::lock_guard lock(mutex_);
    // The sequence number keeps keys unique; without it a second task with an equal deadline would
    // be dropped by `emplace`.
    tasks_.emplace(std::pair(now() + delay, next_sequence_++), std::move(task));
  }
  changed_.notify_all();
}

void TimerThreadScheduler::run() {
  pthread_setname_np(pthread_self(), "Session timers");
  std::unique_lock lock(mutex_);
  while (!stopping_) {
    if (tasks_.empty()) {
      changed_.wait(lock);
      continue;
    }
    auto first = tasks_.begin();
    if (first->first.first > now()) {
      // A wake-up may mean a stop, an earlier task or nothing at all, so the loop checks
      // everything again.
      changed_.wait_until(lock, first->first.first);
      continue;
    }
    // Taken out of the map before unlocking, since other threads may change the map while the task
    // runs.
    base::UniqueFunction<void()> task = std::move(first->second);
    tasks_.erase(first);
    // Tasks may schedule further tasks.
    lock.unlock();
    task();
    lock.lock();
  }
}

}  // namespace vorn::pane_group
