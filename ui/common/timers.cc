/*
 * Turns a requested delay into a deadline and records it under a fresh id, for the store to
 * schedule once the dispatch is over.
 */
#include "ui/common/timers.h"

#include <algorithm>
#include <atomic>

#include "base/fatal.h"

namespace vuvodo {

std::pair<TimerId, base::Deadline> TimerRequests::notify_after(EntityId view_id,
                                                               std::chrono::nanoseconds delay,
                                                               base::Deadline now) {
  static std::atomic<TimerId> next_timer_id{0};
  delay = std::max(delay, std::chrono::nanoseconds::zero());
  // Comparing with the room left before the latest deadline avoids the signed overflow that `now +
  // delay` could run into.
  if (delay > base::Deadline::max() - now) {
    base::fatal("overflow when adding duration to instant");
  }
  TimerId id = next_timer_id.fetch_add(1);
  base::Deadline deadline = now + delay;
  requested.insert_or_assign(id, ViewToNotify{view_id, deadline});
  return {id, deadline};
}

}  // namespace vuvodo
