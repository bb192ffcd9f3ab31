#pragma once

#include "app/terminal/model/blocks/scheduler.h"

namespace bench {

// Timers never fire: blocks stay as they were after the wakeup delay.
class IdleScheduler final : public vorn::terminal::Scheduler {
 public:
  Instant now() const override { return Instant(); }
  std::chrono::system_clock::time_point system_now() const override { return {}; }
  void run_after(std::chrono::nanoseconds, base::UniqueFunction<void()>) override {}
};

}  // namespace bench
