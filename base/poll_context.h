#pragma once

#include <utility>

#include <tl/expected.hpp>

#include "base/timer_queue.h"
#include "base/waker.h"

namespace base {

// What a consumer hands to a stream or a wait it polls: whom to wake when polling again may
// give more, and the timers of the consumer's thread, for waits that end at a deadline.
//
// A stream offers `poll_next(PollContext&)` returning `tl::expected<Item, RecvError>`: an item,
// `kEmpty` when none is there yet (the waker will be called), or `kClosed` at its end. A wait
// offers `poll(PollContext&)` returning `std::optional<Output>`, empty until it is done.
class PollContext {
 public:
  PollContext(Waker waker, TimerQueue& timers) : waker_(std::move(waker)), timers_(timers) {}

  const Waker& waker() const { return waker_; }
  TimerQueue& timers() const { return timers_; }

  // A timer that wakes the consumer at `deadline`.
  TimerHandle wake_at(Deadline deadline) const {
    return timers_.schedule(deadline, [waker = waker_] { waker.wake(); });
  }

 private:
  Waker waker_;
  TimerQueue& timers_;
};

// The item type of a stream and the output type of a wait.
template <typename Stream>
using StreamItem =
    typename decltype(std::declval<Stream&>().poll_next(std::declval<PollContext&>()))::value_type;
template <typename Wait>
using WaitOutput =
    typename decltype(std::declval<Wait&>().poll(std::declval<PollContext&>()))::value_type;

}  // namespace base
