#pragma once

#include <chrono>
#include <optional>

#include "base/poll_context.h"
#include "base/timer_queue.h"

namespace base {

// What a finished delay yields.
struct Elapsed {};

// A wait that ends once `duration` has passed on the consumer's timers, counted from its first
// poll.
class Delay {
 public:
  explicit Delay(std::chrono::nanoseconds duration) : duration_(duration) {}

  std::optional<Elapsed> poll(PollContext& cx) {
    Deadline now = cx.timers().now();
    if (!deadline_) {
      deadline_ = now + duration_;
    }
    if (now >= *deadline_) {
      return Elapsed{};
    }
    timer_ = cx.wake_at(*deadline_);
    return std::nullopt;
  }

 private:
  std::chrono::nanoseconds duration_;
  std::optional<Deadline> deadline_;
  TimerHandle timer_;
};

}  // namespace base
