#pragma once

#include <string_view>

#include "app/config/channel.h"

namespace vorn::channel {

// The scheme of the URLs each channel's build answers to; channels side by side never take each
// other's sign-in redirects.
constexpr std::string_view url_scheme(Channel channel) {
  switch (channel) {
    case Channel::Stable: return "vorn";
    case Channel::Beta: return "vornbeta";
    case Channel::Canary: return "vorncanary";
    case Channel::Preview: return "vornpreview";
    case Channel::Dev: return "vorndev";
    case Channel::Integration: return "vornintegration";
    case Channel::Local: return "vornlocal";
  }
  return "vornlocal";
}

}  // namespace vorn::channel
