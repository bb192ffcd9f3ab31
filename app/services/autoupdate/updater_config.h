#pragma once

#include <chrono>
#include <filesystem>
#include <functional>
#include <string>

#include "app/config/channel.h"

namespace vorn::autoupdate {

// Everything the updater reads from its surroundings, so that tests can point it at a bundle
// in a temp dir and a release directory on a loopback server.
struct UpdaterConfig {
  channel::Channel channel = channel::Channel::Local;
  // The running build's release tag; empty for a build without one.
  std::string release_tag;
  std::string channel_versions_url;
  std::string release_base_url;
  // The raw 32-byte Ed25519 key releases are signed with.
  std::string public_key;
  // The running executable, links resolved.
  std::filesystem::path executable;
  std::filesystem::path temporary_directory;
  size_t max_download_bytes = size_t{512} << 20;
  std::chrono::seconds download_timeout{600};
  std::chrono::seconds request_timeout{30};
  // Ends the application through its normal shut-down; called on the main thread.
  std::function<void()> terminate;
};

// The environment variable through which a relaunched instance learns the pid to wait for.
inline constexpr const char* kRelaunchedFromPidVariable = "VORN_RELAUNCHED_FROM_PID";

}  // namespace vorn::autoupdate
