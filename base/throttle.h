#pragma once

#include <chrono>
#include <optional>
#include <tl/expected.hpp>
#include <utility>

#include "base/poll_context.h"
#include "base/recv_error.h"
#include "base/timer_queue.h"

namespace base::throttle {

// Lets at most one item of a stream through per period. When idle, the first item passes at once
// and starts a period; items arriving during a period are collapsed into the newest; when the
// period ends with one held, it passes and a new period starts, otherwise the throttle is idle.
template <typename Stream>
class Throttle {
 public:
  using Item = base::StreamItem<Stream>;

  Throttle(Stream inner, std::chrono::nanoseconds period)
      : inner_(std::move(inner)), period_(period) {}

  tl::expected<Item, base::RecvError> poll_next(base::PollContext& cx) {
    base::Deadline now = cx.timers().now();
    if (period_end_ && now >= *period_end_) {
      period_end_.reset();
    }
    // Idle: the next item passes at once.
    if (!period_end_ && !held_ && !inner_ended_) {
      auto item = inner_.poll_next(cx);
      if (item) {
        start_period(now, cx);
        return item;
      }
      inner_ended_ = item.error() == base::RecvError::kClosed;
    }
    // In a period: collapse what arrives into the newest.
    while (!inner_ended_) {
      auto item = inner_.poll_next(cx);
      if (item) {
        held_ = std::move(*item);
      } else if (item.error() == base::RecvError::kClosed) {
        inner_ended_ = true;
      } else {
        break;
      }
    }
    if (!period_end_ && held_) {
      start_period(now, cx);
      return std::exchange(held_, std::nullopt).value();
    }
    if (inner_ended_ && !held_) {
      return tl::unexpected(base::RecvError::kClosed);
    }
    return tl::unexpected(base::RecvError::kEmpty);
  }

 private:
  void start_period(base::Deadline now, base::PollContext& cx) {
    period_end_ = now + period_;
    period_timer_ = cx.wake_at(*period_end_);
  }

  Stream inner_;
  std::chrono::nanoseconds period_;
  std::optional<Item> held_;
  std::optional<base::Deadline> period_end_;
  base::TimerHandle period_timer_;
  bool inner_ended_ = false;
};

}  // namespace base::throttle
