#pragma once

#include <chrono>
#include <optional>

#include "app/services/autoupdate/updater.h"
#include "base/channel_queue.h"

namespace vorn::autoupdate {

// The windows' update polls, shared. Each window polls on its own timer, but a poll that comes
// less than an interval after the last check that ran takes that check's outcome instead of
// starting one: the program checks once per interval however many windows it has open. Main
// thread only.
class UpdatePollGate {
 public:
  // Whether a poll at `now` starts a check.
  bool admit(base::Deadline now, std::chrono::nanoseconds interval) {
    if (last_admitted_ && now - *last_admitted_ < interval) return false;
    last_admitted_ = now;
    return true;
  }
  void finished(const UpdateCheckResult& outcome) { last_outcome_ = outcome; }
  // The outcome of the last check that ran; none while the first runs.
  const std::optional<UpdateCheckResult>& last_outcome() const { return last_outcome_; }

 private:
  std::optional<base::Deadline> last_admitted_;
  std::optional<UpdateCheckResult> last_outcome_;
};

}  // namespace vorn::autoupdate
