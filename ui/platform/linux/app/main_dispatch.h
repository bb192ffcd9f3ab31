#pragma once

#include <cstdint>
#include <deque>
#include <mutex>
#include <thread>

#include "base/timer_queue.h"
#include "ui/platform/dispatch_delegate.h"

namespace vuvodo::linux_platform {

// The main queue and timers of the SDL loop. Posting from any thread pushes an SDL user event so
// a loop asleep in SDL_WaitEventTimeout wakes up; tasks run only from `run_pending`.
class MainDispatch final : public platform::DispatchDelegate {
 public:
  // Needs SDL's event subsystem to be initialised; the constructing thread is the main thread.
  MainDispatch();

  bool is_main_thread() const override;
  void run_on_main_thread(base::UniqueFunction<void()> task) override;
  base::TimerQueue& main_thread_timers() override { return timers_; }

  // Runs the tasks posted before the call, then the timers that are due; returns how many ran.
  // Tasks posted meanwhile wait for the next turn, so a task that re-posts itself cannot starve
  // the events.
  size_t run_pending();
  // How long the loop may sleep: until the next timer falls due, -1 for no timer.
  int wait_timeout_ms() const;
  // The SDL event type that only wakes the loop.
  uint32_t wake_event_type() const { return wake_event_; }

 private:
  void wake();

  std::thread::id main_thread_;
  uint32_t wake_event_;
  base::TimerQueue timers_;
  mutable std::mutex mutex_;
  std::deque<base::UniqueFunction<void()>> queue_;
};

}  // namespace vuvodo::linux_platform
