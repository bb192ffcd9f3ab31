#include "app/config/channel_state.h"
#include "app/config/deployment_config.h"
#include "base/hex.h"

namespace vorn::channel {

ChannelState::Record stable_channel_state() {
  return {
      .channel = Channel::Stable,
      .additional_features = {},
      .firebase_api_key = base::Secret(std::string(deployment::kFirebaseApiKey)),
      .server_root_url = std::string(deployment::kServerRootUrl),
      .segment_write_key = base::Secret(std::string(deployment::kSegmentWriteKey)),
      .segment_url = std::string(deployment::kSegmentUrl),
      .firebase_auth_url = std::string(deployment::kFirebaseAuthUrl),
      .channel_versions_url = std::string(deployment::kChannelVersionsUrl),
      .release_tag = release_tag_of_build(Channel::Stable),
      .release_base_url = std::string(deployment::kReleaseBaseUrl),
      .release_public_key = base::hex_decode(deployment::kReleasePublicKey).value_or(""),
      .sentry_url = base::Secret(std::string(deployment::kSentryUrl)),
      .logfile_name = "vorn.log",
      .show_signout_menu_item = false,
      .show_autoupdate_menu_items = true,
      .skip_login = false,
  };
}

}  // namespace vorn::channel
