#pragma once

#include "base/timer_queue.h"
#include "base/unique_function.h"

namespace vuvodo::platform {

// The platform's main thread and its queue.
class DispatchDelegate {
 public:
  virtual ~DispatchDelegate() = default;

  virtual bool is_main_thread() const = 0;
  // Posts the task to the main queue; never runs it inline. Callable from any thread.
  virtual void run_on_main_thread(base::UniqueFunction<void()> task) = 0;
  // The main loop's timers: it runs each one on the main thread once its deadline has passed,
  // and wakes up when a new timer falls due first.
  virtual base::TimerQueue& main_thread_timers() = 0;
};

}  // namespace vuvodo::platform
