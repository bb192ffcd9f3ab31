// Schedules the view-notification timers that elements asked for during an event dispatch.

#include <utility>

#include "base/fatal.h"
#include "base/logging.h"
#include "ui/core/mutable_app_context.h"

namespace vuvodo {

void MutableAppContext::schedule_timers(WindowId window_id, TimerRequests requests) {
  if (weak_self.expired()) {
    base::fatal("weak ref to app should be defined");
  }
  for (auto& [id, target] : requests.requested) {
    const TimerId timer_id = id;
    auto fire = [weak_store = weak_self, timer_id, window_id, view_id = target.view_id] {
      auto cell = weak_store.lock();
      if (!cell) {
        return;
      }
      auto store = cell->borrow_mut();
      // Absent once cancelled or replaced; a closed window's invalidation is dropped unrendered.
      if (store->timers.extract(timer_id).empty()) {
        return;
      }
      base::logger("vuvodo::core")
          ->info("notifying view observers and updating windows for timer id {}", timer_id);
      store->notify_view_observers(window_id, view_id);
      store->update_windows();
    };
    // Replacing a handle cancels the timer it held.
    timers.insert_or_assign(timer_id, foreground->timers().schedule(target.deadline, fire));
  }
  for (TimerId timer_id : requests.cancelled) {
    timers.erase(timer_id);
  }
}

}  // namespace vuvodo
