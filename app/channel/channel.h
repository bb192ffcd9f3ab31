#pragma once

#include <array>
#include <string_view>

#include <fmt/format.h>

#include "base/enum_names.h"

namespace vorn::channel {

// The release channel of a build. The order matters: feature-flag defaults compare against Dev.
enum class Channel { Stable = 0, Beta, Canary, Preview, Dev, Integration, Local };

inline constexpr std::array<base::EnumName<Channel>, 7> kChannelNames = {{
    {Channel::Stable, "Stable"},
    {Channel::Beta, "Beta"},
    {Channel::Canary, "Canary"},
    {Channel::Preview, "Preview"},
    {Channel::Dev, "Dev"},
    {Channel::Integration, "Integration"},
    {Channel::Local, "Local"},
}};

}  // namespace vorn::channel

template <>
struct fmt::formatter<vorn::channel::Channel>
    : base::EnumNameFormatter<vorn::channel::kChannelNames> {};
