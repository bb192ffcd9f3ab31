/*
 * Keeps the fixed names of each channel in one switch and builds URLs, directory names and
 * executable paths from them. The other functions take their names from release_channel_names, so
 * a changed name reaches all of them together.
 */
#include "app/services/autoupdate/release_channel.h"

#include <fmt/format.h>

#include "base/fatal.h"

namespace vorn::autoupdate {

using channel::Channel;

ReleaseChannelNames release_channel_names(Channel channel) {
  switch (channel) {
    case Channel::Stable:
      return {"stable", "Vorn", "stable", "stable_release"};
    case Channel::Beta:
      return {"beta", "VornBeta", "beta", "beta_release"};
    case Channel::Canary:
      return {"canary", "VornCanary", "canary", "canary_release"};
    case Channel::Preview:
      return {"preview", "VornPreview", "preview", "preview_release"};
    case Channel::Dev:
      return {"dev", "VornDev", "dev", "dev_release"};
    case Channel::Integration:
      // The empty release directory is what makes release_assets_directory_url stop the program
      // for this channel.
      return {"", "integration", "integration", "integration_test"};
    case Channel::Local:
      return {"", "vorn", "vorn", "local"};
  }
  // Reached only when the value matches no enumerator; it then gets the same names as Local.
  return {"", "vorn", "vorn", "local"};
}

std::string release_assets_directory_url(std::string_view base_url, Channel channel,
                                         std::string_view version) {
  const ReleaseChannelNames names = release_channel_names(channel);
  if (names.release_directory.empty()) {
    base::fatal("local/integration autoupdate not supported");
  }
  // For Beta and "v9" the result ends in "/beta/v9", and update_url adds "/VornBeta.tar.zst" to
  // it.
  return fmt::format("{}/{}/{}", base_url, names.release_directory, version);
}

std::string update_url(std::string_view base_url, Channel channel, std::string_view version) {
  return fmt::format("{}/{}.tar.zst", release_assets_directory_url(base_url, channel, version),
                     release_channel_names(channel).app_name);
}

std::string versioned_app_name(Channel channel, std::string_view version) {
  return fmt::format("{}({})", release_channel_names(channel).app_name, version);
}

std::string executable_path(Channel channel) {
  return fmt::format("bin/{}", release_channel_names(channel).executable_file_name);
}

}  // namespace vorn::autoupdate
