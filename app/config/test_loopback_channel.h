#pragma once

// For tests: a build whose service root, identity service and analytics endpoint are all one
// loopback test service.

#include <string>

#include "app/config/channel_state.h"
#include "base/secret.h"

namespace vorn::channel::testing {

inline void use_loopback_service(Channel channel, const std::string& url) {
  ChannelState::Record record;
  record.channel = channel;
  record.server_root_url = url;
  record.firebase_auth_url = url;
  record.segment_url = url;
  record.segment_write_key = base::Secret(std::string("write-key"));
  ChannelState::set(record);
}

}  // namespace vorn::channel::testing
