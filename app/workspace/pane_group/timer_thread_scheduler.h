#pragma once

#include <condition_variable>
#include <cstdint>
#include <map>
#include <memory>
#include <mutex>
#include <thread>
#include <utility>

#include "app/terminal/model/blocks/scheduler.h"

namespace vorn::pane_group {

// The sessions' clocks, with one thread that runs each delayed task once its time has come.
// Tasks still waiting when it is destroyed never run.
class TimerThreadScheduler final : public terminal::Scheduler {
 public:
  TimerThreadScheduler();
  TimerThreadScheduler(const TimerThreadScheduler&) = delete;
  TimerThreadScheduler& operator=(const TimerThreadScheduler&) = delete;
  ~TimerThreadScheduler() override;

  // The one every session of the process shares.
  static std::shared_ptr<TimerThreadScheduler> shared();

  Instant now() const override { return std::chrono::steady_clock::now(); }
  std::chrono::system_clock::time_point system_now() const override {
    return std::chrono::system_clock::now();
  }
  void run_after(std::chrono::nanoseconds delay, base::UniqueFunction<void()> task) override;

 private:
  void run();

  std::mutex mutex_;
  std::condition_variable changed_;
  // Ordered by deadline, then by arrival.
  std::map<std::pair<Instant, std::uint64_t>, base::UniqueFunction<void()>> tasks_;
  std::uint64_t next_sequence_ = 0;
  bool stopping_ = false;
  std::thread thread_;
};

}  // namespace vorn::pane_group
