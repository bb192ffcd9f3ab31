#pragma once

#include <chrono>

#include "base/unique_function.h"

namespace vorn::terminal {

// What blocks need of the application's background executor: the clocks, and a task run once
// after a delay on the monotonic clock. The executor's timer service implements it; tests drive
// a manual clock.
class Scheduler {
 public:
  using Instant = std::chrono::steady_clock::time_point;

  virtual ~Scheduler() = default;

  virtual Instant now() const = 0;
  virtual std::chrono::system_clock::time_point system_now() const = 0;
  // Runs `task` once, off the caller's thread, when `delay` has passed; it runs even when
  // nobody waits for it.
  virtual void run_after(std::chrono::nanoseconds delay, base::UniqueFunction<void()> task) = 0;
};

}  // namespace vorn::terminal
