#pragma once

#include <chrono>
#include <cstdint>
#include <unordered_map>
#include <unordered_set>
#include <utility>

#include "base/timer_queue.h"
#include "ui/common/entity_id.h"

namespace vuvodo {

// Names one requested view-notification timer; unique within the process.
using TimerId = uint64_t;

// Whom a timer notifies, and when.
struct ViewToNotify {
  EntityId view_id;
  base::Deadline deadline;
};

// What the elements of one event dispatch asked of timers; the store schedules the requests and
// then the cancellations once the dispatch is over.
struct TimerRequests {
  // Asks for `view_id` to be re-rendered `delay` after `now` (the main loop's clock); returns the
  // new timer's id and deadline.
  std::pair<TimerId, base::Deadline> notify_after(EntityId view_id, std::chrono::nanoseconds delay,
                                                  base::Deadline now);
  void cancel(TimerId id) { cancelled.insert(id); }

  std::unordered_map<TimerId, ViewToNotify> requested;
  std::unordered_set<TimerId> cancelled;
};

}  // namespace vuvodo
