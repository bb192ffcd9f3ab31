#pragma once

#include "app/terminal/model/blocks/scheduler.h"

namespace bench {

// Timers fire at once on the caller's thread and the clock is real: a block is visible from
// its start and turns long-running as a real one does.
class FiringScheduler final : public vorn::terminal::Scheduler {
 public:
  Instant now() const override { return std::chrono::steady_clock::now(); }
  std::chrono::system_clock::time_point system_now() const override {
    return std::chrono::system_clock::now();
  }
  void run_after(std::chrono::nanoseconds, base::UniqueFunction<void()> task) override { task(); }
};

}  // namespace bench
