#pragma once

#include <string>
#include <string_view>

#include "app/config/channel.h"

// What follows from a release channel: where its releases live and how its bundle is named.
namespace vorn::autoupdate {

struct ReleaseChannelNames {
  // None for the channels without releases.
  std::string_view release_directory;
  std::string_view app_name;
  std::string_view executable_file_name;
  std::string_view name_in_logs;
};

ReleaseChannelNames release_channel_names(channel::Channel channel);

// `base_url`/<release directory>/<version>. Stops the program for Integration and Local, which
// have no releases.
std::string release_assets_directory_url(std::string_view base_url, channel::Channel channel,
                                         std::string_view version);

// The release's signed bundle archive: the release directory + "/" + app name + ".tar.zst".
std::string update_url(std::string_view base_url, channel::Channel channel,
                       std::string_view version);

// The staged bundle's directory name: app name + "(" + version + ")".
std::string versioned_app_name(channel::Channel channel, std::string_view version);

// The executable inside a bundle: "bin/" + executable file name.
std::string executable_path(channel::Channel channel);

}  // namespace vorn::autoupdate
