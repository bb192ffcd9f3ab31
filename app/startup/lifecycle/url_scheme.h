#pragma once

#include <string_view>

#include "app/config/channel.h"

namespace vorn::app_lifecycle {

// The scheme of the URLs each channel's build answers to; channels side by side never take each
// other's sign-in redirects.
constexpr std::string_view url_scheme(channel::Channel channel) {
  switch (channel) {
    case channel::Channel::Stable: return "vorn";
    case channel::Channel::Beta: return "vornbeta";
    case channel::Channel::Canary: return "vorncanary";
    case channel::Channel::Preview: return "vornpreview";
    case channel::Channel::Dev: return "vorndev";
    case channel::Channel::Integration: return "vornintegration";
    case channel::Channel::Local: return "vornlocal";
  }
  return "vornlocal";
}

}  // namespace vorn::app_lifecycle
