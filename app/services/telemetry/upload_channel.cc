/*
 * Decides whether telemetry may leave this build; the flag is consulted only when the channel is
 * internal.
 */
#include "app/services/telemetry/upload_channel.h"

#include "app/config/channel_state.h"
#include "app/config/flag_states.h"

namespace vorn::telemetry {

bool channel_allows_upload() {
  return !channel::is_internal(channel::ChannelState::channel()) ||
         features::is_enabled(features::FeatureFlag::WithSandboxSegment);
}

}  // namespace vorn::telemetry
