#pragma once

#include <cstddef>

#include "base/broadcast.h"
#include "ui/core/task_callback.h"

namespace vuvodo {

// Where the store announces each finished task. Nothing in the framework listens; a listener
// that falls behind loses the oldest notices rather than holding anything up.
struct TaskDoneChannel {
  static constexpr std::size_t kCapacity = 256;

  TaskDoneChannel()
      : TaskDoneChannel(base::make_broadcast<TaskId>(kCapacity, base::Overflow::kDropOldest)) {}

  base::BroadcastSender<TaskId> sender;
  base::BroadcastSubscriber<TaskId> notices;

 private:
  explicit TaskDoneChannel(
      std::pair<base::BroadcastSender<TaskId>, base::BroadcastSubscriber<TaskId>> ends)
      : sender(std::move(ends.first)), notices(std::move(ends.second)) {}
};

}  // namespace vuvodo
