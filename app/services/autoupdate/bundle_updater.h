#pragma once

#include <optional>
#include <string>

#include "app/services/autoupdate/updater.h"
#include "app/services/autoupdate/updater_config.h"
#include "app/services/autoupdate/updater_state.h"

namespace vorn::autoupdate {

// The updater of a self-updating bundle: checks the channel's version list, installs a newer
// signed release in place of the bundle, and relaunches into it.
class BundleUpdater final : public Updater {
 public:
  explicit BundleUpdater(UpdaterConfig config);

  UpdateCheckResult check_for_update() override;
  AutoupdateState get_update_state() const override { return state_.fold(); }
  std::optional<std::string> check_problem() const override { return state_.check_problem(); }
  std::optional<base::BroadcastReceiver<UpdateStateChanged>> state_changes() const override {
    return state_.subscribe();
  }
  // Main thread only: starts the new bundle's executable and ends this process.
  void relaunch_for_update() override;

  const UpdaterState& state() const { return state_; }
  // The archive of the release this user may not install himself, for a manual download.
  std::optional<std::string> manual_download_url() const;

 private:
  UpdaterConfig config_;
  UpdaterState state_;
};

// The release the interface names: the one waiting for a relaunch or being relaunched into,
// or the one this user may not install; none for other states and other updaters.
std::optional<ChannelVersion> pending_release(const Updater& updater);

// The manual download of `updater`'s release, when it is a bundle updater that found one the
// user may not install.
std::optional<std::string> manual_download_url(const Updater& updater);

}  // namespace vorn::autoupdate
