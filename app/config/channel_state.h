#pragma once

// The config wing (app/config/): the build's release channel and its deployment settings, the
// feature flags, and the files embedded at build time (assets/). The bottom of app/: it
// builds on base/ and ui/ only.

#include <fmt/format.h>

#include <ostream>
#include <set>
#include <string>
#include <string_view>

#include "app/config/channel.h"
#include "app/config/feature_flag.h"
#include "app/config/release_tag.h"
#include "base/secret.h"

namespace vorn::channel {

// The process-wide record of the build's release channel: its version, where it fetches updates
// and the key they are signed with, which service it talks to, which credentials it presents,
// its log file and its menu entries.
// The entry point installs it once with `set`; everything else reads one field at a time.
class ChannelState {
 public:
  struct Record {
    Channel channel = Channel::Dev;
    std::set<features::FeatureFlag> additional_features;
    base::Secret firebase_api_key;
    std::string server_root_url;
    base::Secret segment_write_key;
    // The usage-analytics service and the identity service; empty sends nothing there.
    std::string segment_url;
    std::string firebase_auth_url;
    std::string channel_versions_url;
    // The version text of the program, for its channel.
    std::string release_tag = release_tag_of_build(Channel::Dev);
    // The release bucket, and the raw Ed25519 key its releases are signed with; either empty
    // means the build never checks for updates.
    std::string release_base_url;
    std::string release_public_key;
    // Its user part is the crash-report key.
    base::Secret sentry_url;
    std::string logfile_name;
    bool show_signout_menu_item = true;
    bool show_autoupdate_menu_items = false;
    bool skip_login = false;
  };

  static void set(Record record);

  static Channel channel();
  // A copy the caller owns.
  static std::set<features::FeatureFlag> additional_features();
  // Texts live as long as the process, also after a later `set`.
  static const base::Secret& firebase_api_key();
  static std::string_view server_root_url();
  static const base::Secret& segment_write_key();
  static std::string_view segment_url();
  static std::string_view firebase_auth_url();
  static std::string_view channel_versions_url();
  static std::string_view release_tag();
  static std::string_view release_base_url();
  static std::string_view release_public_key();
  static const base::Secret& sentry_url();
  static std::string_view logfile_name();
  static bool show_signout_menu_item();
  static bool show_autoupdate_menu_items();
  static bool skip_login();

  // "ChannelState { channel: Stable, …, skip_login: false }" with every credential masked.
  static std::string debug_str();
};

// The diagnostic form of `debug_str`; credentials masked.
std::ostream& operator<<(std::ostream& out, const ChannelState::Record& record);

// The record of a Stable build, with the endpoints and credentials it was configured with.
ChannelState::Record stable_channel_state();

}  // namespace vorn::channel

template <>
struct fmt::formatter<vorn::channel::ChannelState::Record> : fmt::formatter<std::string_view> {
  fmt::format_context::iterator format(const vorn::channel::ChannelState::Record& record,
                                       fmt::format_context& ctx) const;
};
