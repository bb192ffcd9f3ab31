#pragma once

#include <chrono>
#include <cstddef>
#include <optional>

namespace base {

// Lets one kind of log line through at most once per interval, so that input from outside
// (a program's output, a peer) cannot flood the log. Not thread-safe: one per owner.
class LogRateLimit {
 public:
  using Clock = std::chrono::steady_clock;

  explicit LogRateLimit(Clock::duration interval = std::chrono::seconds(10))
      : interval_(interval) {}

  // Nothing when the line is to be dropped; otherwise how many were dropped since the last
  // one let through.
  std::optional<size_t> admit(Clock::time_point now = Clock::now()) {
    if (last_ && now - *last_ < interval_) {
      ++dropped_;
      return std::nullopt;
    }
    last_ = now;
    const size_t dropped = dropped_;
    dropped_ = 0;
    return dropped;
  }

 private:
  Clock::duration interval_;
  std::optional<Clock::time_point> last_;
  size_t dropped_ = 0;
};

}  // namespace base
