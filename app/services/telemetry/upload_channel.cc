#include "app/services/telemetry/upload_channel.h"

#include "app/config/channel_state.h"
#include "app/config/flag_states.h"

namespace vorn::telemetry {

bool channel_allows_upload() {
  using channel::Channel;
  const Channel channel = channel::ChannelState::channel();
  const bool internal = channel == Channel::Integration || channel == Channel::Local;
  return !internal || features::is_enabled(features::FeatureFlag::WithSandboxSegment);
}

}  // namespace vorn::telemetry
