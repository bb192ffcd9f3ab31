#pragma once

#include <mutex>
#include <optional>
#include <utility>

#include "base/timer_queue.h"
#include "ui/common/geometry.h"
#include "ui/common/timers.h"

namespace vorn::editor {

// The command inspector's hover: where the pointer rested, and when the wait ends.
struct CommandXRayMouseState {
  enum class Phase { Waiting = 0, Shown = 1 };
  vuvodo::Vector2F position;
  base::Deadline deadline;
  vuvodo::TimerId timer = 0;
  Phase phase = Phase::Waiting;
  // The view hid the inspector itself: a new hover starts only once the pointer moves away.
  bool cleared = false;
};

// Shared between a view and its element; absent while no hover is tracked.
class CommandXRayMouseStateHandle {
 public:
  // `f(std::optional<CommandXRayMouseState>&)` under the lock.
  template <typename F>
  decltype(auto) with(F&& f) {
    std::lock_guard lock(mutex_);
    return f(state_);
  }

 private:
  std::mutex mutex_;
  std::optional<CommandXRayMouseState> state_;
};

}  // namespace vorn::editor
