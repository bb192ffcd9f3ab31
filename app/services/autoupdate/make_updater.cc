/*
 * Collects this build's channel settings and the process's own paths into an UpdaterConfig, which
 * then serves two callers. make_updater uses it to choose between an updater that works on the
 * bundle and one that does nothing, while remove_update_leftovers uses it to find what earlier
 * installations left. Both set the executable and the temporary directory before they ask
 * get_bundle_path for the bundle.
 */
#include "app/services/autoupdate/make_updater.h"

#include <cstdlib>
#include <filesystem>

#include "app/config/channel_state.h"
#include "app/services/autoupdate/bundle_installer.h"
#include "app/services/autoupdate/bundle_signature.h"
#include "app/services/autoupdate/bundle_updater.h"
#include "app/services/autoupdate/release_fetch.h"
#include "app/services/autoupdate/update_leftovers.h"

namespace vorn::autoupdate {
namespace {

// The running executable, links resolved; empty when it cannot be read.
std::filesystem::path running_executable() {
  std::error_code error;
  // This overload reports failure through `error` instead of throwing.
  auto path = std::filesystem::canonical("/proc/self/exe", error);
  return error ? std::filesystem::path() : path;
}

// $TMPDIR, or /tmp when it is not set.
std::filesystem::path temporary_directory() {
  const char* tmpdir = std::getenv("TMPDIR");
  // A variable set to the empty string counts as unset, so TMPDIR="" also gives /tmp.
  return tmpdir != nullptr && *tmpdir != '\0' ? tmpdir : "/tmp";
}

}  // namespace

UpdaterConfig process_updater_config() {
  UpdaterConfig config;
  config.channel = channel::ChannelState::channel();
  config.release_tag = std::string(channel::ChannelState::release_tag());
  config.channel_versions_url = std::string(channel::ChannelState::channel_versions_url());
  config.release_base_url = std::string(channel::ChannelState::release_base_url());
  config.public_key = std::string(channel::ChannelState::release_public_key());
  return config;
}

std::shared_ptr<Updater> make_updater(std::function<void()> terminate) {
  UpdaterConfig config = process_updater_config();
  config.terminate = std::move(terminate);
  // Local builds configure no release URL: they never check.
  if (config.channel_versions_url.empty() || config.release_base_url.empty() ||
      config.public_key.size() != kPublicKeyBytes) {
    return std::make_shared<NoUpdater>();
  }
  config.executable = running_executable();
  config.temporary_directory = temporary_directory();
  // The bundle is looked up before `config` is moved into the updater, since the moved-from object
  // must not be relied on.
  if (!get_bundle_path(config)) {
    updater_log()->info("No bundle found.");
    return std::make_shared<NoUpdater>();
  }
  return std::make_shared<BundleUpdater>(std::move(config));
}

base::Result<void> remove_update_leftovers() {
  UpdaterConfig config;
  config.channel = channel::ChannelState::channel();
  config.executable = running_executable();
  config.temporary_directory = temporary_directory();
  auto bundle = get_bundle_path(config);
  // Not running from a bundle is a success with nothing to remove.
  if (!bundle) return {};
  // Both removals run before either result is examined, so a failure in the first does not skip
  // the second. When both fail, the first error is returned.
  auto old_executable = remove_old_executable_dir(*bundle);
  auto interrupted = remove_interrupted_installs(config, *bundle);
  return old_executable ? interrupted : old_executable;
}

}  // namespace vorn::autoupdate
