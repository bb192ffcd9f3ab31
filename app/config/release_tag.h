#pragma once

#include <string_view>

namespace vorn::channel {

// The application's version text, compiled into the build. The program reads it through
// `ChannelState::release_tag`, where the update test's copies of the program carry their own.
inline constexpr std::string_view kReleaseTag = "v0.2022.09.07.14.56.stable_00";

}  // namespace vorn::channel
