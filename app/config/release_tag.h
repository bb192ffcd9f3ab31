#pragma once

#include <string>

#include "app/config/channel.h"

namespace vorn::channel {

// The version text of this build for a channel, "v0.<year>.<month>.<day>.<hour>.<minute>.
// <channel>_<nn>": the commit's time and build number that the build stamped, with the channel's
// name in lower case ("v0.2026.12.31.23.33.local_01"). Later commits give later versions. The
// program reads it through `ChannelState::release_tag`, where the update test's copies of the
// program carry their own.
std::string release_tag_of_build(Channel channel);

}  // namespace vorn::channel
