#pragma once

#include "app/settings/lifecycle.h"
#include "app/watch/channel.h"

namespace vorn::app_lifecycle {

// The argument of "workspace:app_lifecycle_changed": the new value and a sender through which
// the action stores and broadcasts it.
struct LifecycleEventArg {
  settings::Lifecycle lifecycle;
  watch::Sender<settings::Lifecycle> sender;
};

// The channel's current value and one more sender; the caller then changes one field.
inline LifecycleEventArg make_lifecycle_event_arg(const watch::Channel<settings::Lifecycle>& channel) {
  return {channel.receiver.read(), channel.sender};
}

}  // namespace vorn::app_lifecycle
