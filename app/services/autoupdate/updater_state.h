#pragma once

#include <atomic>
#include <mutex>
#include <optional>
#include <set>
#include <string>
#include <utility>

#include "app/services/autoupdate/updater.h"

namespace vorn::autoupdate {

// The updater's shared state for the life of the process: the flags of a running check, a
// finished installation and a started relaunch, and the versions they concern. Locks are held
// only to copy a version, never across network or disk work.
class UpdaterState {
 public:
  explicit UpdaterState(std::optional<ChannelVersion> installed)
      : installed_(std::move(installed)) {}

  // Compare-and-swap from false to true; false when a check already runs.
  bool begin_check() { return exchange(update_in_progress_, false, true); }
  // Compare-and-swap from true to false; false when the flag was not set.
  bool end_check() { return exchange(update_in_progress_, true, false); }
  bool begin_relaunch() { return exchange(install_in_progress_, false, true); }
  bool ready_to_install() const { return update_ready_to_install_.load(); }

  std::optional<ChannelVersion> installed_version() const {
    std::lock_guard lock(installed_mutex_);
    return installed_;
  }
  // The installation's last step: the bundle on disk is `version`, waiting for a relaunch.
  void installed(ChannelVersion version) {
    std::lock_guard lock(installed_mutex_);
    installed_ = std::move(version);
    update_ready_to_install_.store(true);
  }
  void set_not_authorized(std::optional<ChannelVersion> version) {
    std::lock_guard lock(not_authorized_mutex_);
    not_authorized_ = std::move(version);
  }
  std::optional<ChannelVersion> not_authorized() const {
    std::lock_guard lock(not_authorized_mutex_);
    return not_authorized_;
  }

  // A release that failed its checks, by version and the SHA-256 of its signature: the same
  // release is not fetched again, one published anew under that version is.
  void refused(std::string version, std::string signature_sha256) {
    std::lock_guard lock(refused_mutex_);
    refused_.emplace(std::move(version), std::move(signature_sha256));
  }
  bool was_refused(const std::string& version, const std::string& signature_sha256) const {
    std::lock_guard lock(refused_mutex_);
    return refused_.contains({version, signature_sha256});
  }

  AutoupdateState fold() const {
    if (update_ready_to_install_.load()) return AutoupdateState::ReadyToInstall;
    if (update_in_progress_.load()) return AutoupdateState::Downloading;
    if (install_in_progress_.load()) return AutoupdateState::Installing;
    return not_authorized() ? AutoupdateState::AvailableButNotAuthorized
                            : AutoupdateState::NoUpdate;
  }

 private:
  static bool exchange(std::atomic<bool>& flag, bool from, bool to) {
    return flag.compare_exchange_strong(from, to);
  }

  std::atomic<bool> update_in_progress_{false};
  std::atomic<bool> install_in_progress_{false};
  std::atomic<bool> update_ready_to_install_{false};
  mutable std::mutex installed_mutex_;
  std::optional<ChannelVersion> installed_;
  mutable std::mutex not_authorized_mutex_;
  std::optional<ChannelVersion> not_authorized_;
  mutable std::mutex refused_mutex_;
  std::set<std::pair<std::string, std::string>> refused_;
};

}  // namespace vorn::autoupdate
