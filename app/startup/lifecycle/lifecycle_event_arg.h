#pragma once

#include "app/settings/lifecycle.h"
#include "app/settings/watch/channel.h"
#include "app/startup/global_actions/global_actions.h"

namespace vorn::app_lifecycle {

// The channel's current value and the channel the action stores it through; the caller then
// changes one field.
inline workspace::LifecycleEventArg make_lifecycle_event_arg(
    const watch::Channel<settings::Lifecycle>& channel) {
  return {*channel.receiver.read(), channel};
}

}  // namespace vorn::app_lifecycle
