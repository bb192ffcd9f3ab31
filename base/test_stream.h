#pragma once

#include <fmt/format.h>

#include <chrono>
#include <string>

#include "base/poll_context.h"
#include "base/timer_queue.h"

namespace base {

// For tests: polls streams by hand, as a main loop would, on a clock that moves only when told.
class TestStreamPoller {
 public:
  // The item ("5"), or "pending" (nothing yet) or "end".
  template <typename Stream>
  std::string poll(Stream& stream) {
    auto item = stream.poll_next(cx_);
    if (item) {
      return fmt::format("{}", *item);
    }
    return item.error() == RecvError::kClosed ? "end" : "pending";
  }

  // Moves the clock and runs the timers that fall due.
  void advance(std::chrono::milliseconds by) {
    now_ += by;
    timers_.run_due();
  }

  // How often the stream asked to be polled again.
  int wakes() const { return wakes_; }

 private:
  Deadline now_ = std::chrono::steady_clock::now();
  TimerQueue timers_{[this] { return now_; }};
  int wakes_ = 0;
  PollContext cx_{Waker([this] { ++wakes_; }), timers_};
};

}  // namespace base
