#pragma once

#include <chrono>
#include <optional>
#include <tl/expected.hpp>
#include <utility>

#include "base/poll_context.h"
#include "base/recv_error.h"
#include "base/timer_queue.h"

namespace base::debounce {

// Passes the newest item of a burst once the stream has been quiet for the delay: each item
// replaces the held one and restarts the wait. An item held when the stream ends passes at once.
template <typename Stream>
class Debounce {
 public:
  using Item = base::StreamItem<Stream>;

  Debounce(Stream inner, std::chrono::nanoseconds delay)
      : inner_(std::move(inner)), delay_(delay) {}

  tl::expected<Item, base::RecvError> poll_next(base::PollContext& cx) {
    base::Deadline now = cx.timers().now();
    bool arrived = false;
    while (!inner_ended_) {
      auto item = inner_.poll_next(cx);
      if (item) {
        held_ = std::move(*item);
        arrived = true;
      } else if (item.error() == base::RecvError::kClosed) {
        inner_ended_ = true;
      } else {
        break;
      }
    }
    if (arrived && !inner_ended_) {
      quiet_at_ = now + delay_;
      quiet_timer_ = cx.wake_at(quiet_at_);
    }
    if (held_ && (inner_ended_ || now >= quiet_at_)) {
      quiet_timer_.cancel();
      return std::exchange(held_, std::nullopt).value();
    }
    if (inner_ended_) {
      return tl::unexpected(base::RecvError::kClosed);
    }
    return tl::unexpected(base::RecvError::kEmpty);
  }

 private:
  Stream inner_;
  std::chrono::nanoseconds delay_;
  std::optional<Item> held_;
  base::Deadline quiet_at_;
  base::TimerHandle quiet_timer_;
  bool inner_ended_ = false;
};

}  // namespace base::debounce
