#pragma once

#include <fmt/format.h>

#include <array>
#include <string_view>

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

// The developers' own channels: their builds may use a service on this machine, and send usage
// events only to the sandbox.
constexpr bool is_internal(Channel channel) {
  return channel == Channel::Local || channel == Channel::Integration;
}

// The name a channel's builds report themselves under, to telemetry and to crash reports.
constexpr std::string_view release_mode(Channel channel) {
  switch (channel) {
    case Channel::Stable:
      return "stable_release";
    case Channel::Beta:
      return "beta_release";
    case Channel::Canary:
      return "canary_release";
    case Channel::Preview:
      return "preview_release";
    case Channel::Dev:
      return "dev_release";
    case Channel::Integration:
      return "integration_test";
    case Channel::Local:
      return "local";
  }
  return "local";
}

}  // namespace vorn::channel

template <>
struct fmt::formatter<vorn::channel::Channel>
    : base::EnumNameFormatter<vorn::channel::kChannelNames> {};
