/*
 * Queues tasks from any thread and runs them, with due timers, on the loop's turn; each post also
 * pushes an SDL event to end a sleep.
 */
#include "ui/platform/linux/app/main_dispatch.h"

#include <SDL.h>

#include <algorithm>
#include <chrono>
#include <climits>

namespace vuvodo::linux_platform {

MainDispatch::MainDispatch()
    : main_thread_(std::this_thread::get_id()),
      wake_event_(SDL_RegisterEvents(1)),
      timers_([] { return std::chrono::steady_clock::now(); }, [this] { wake(); }) {}

bool MainDispatch::is_main_thread() const { return std::this_thread::get_id() == main_thread_; }

void MainDispatch::run_on_main_thread(base::UniqueFunction<void()> task) {
  {
    std::lock_guard lock(mutex_);
    queue_.push_back(std::move(task));
  }
  wake();
}

void MainDispatch::wake() {
  SDL_Event event{};
  event.type = wake_event_;
  SDL_PushEvent(&event);
}

size_t MainDispatch::run_pending() {
  // Swapping the queue out lets tasks run without the lock, so they can post more without
  // deadlocking.
  std::deque<base::UniqueFunction<void()>> batch;
  {
    std::lock_guard lock(mutex_);
    batch.swap(queue_);
  }
  size_t ran = batch.size();
  for (auto& task : batch) {
    task();
  }
  return ran + timers_.run_due();
}

int MainDispatch::wait_timeout_ms() const {
  {
    std::lock_guard lock(mutex_);
    if (!queue_.empty()) {
      return 0;
    }
  }
  auto deadline = timers_.next_deadline();
  if (!deadline) {
    return -1;
  }
  // Rounded up: with 0.4 ms left, 0 would make the loop spin until the deadline.
  auto left = std::chrono::ceil<std::chrono::milliseconds>(*deadline - timers_.now()).count();
  // An overdue timer gives a negative count, and -1 would mean sleeping with no limit.
  return static_cast<int>(std::clamp<long long>(left, 0, INT_MAX));
}

}  // namespace vuvodo::linux_platform
