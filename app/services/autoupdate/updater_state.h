#pragma once

#include <atomic>
#include <mutex>
#include <optional>
#include <map>
#include <string>
#include <utility>

#include "app/services/autoupdate/updater.h"
#include "base/broadcast.h"

namespace vorn::autoupdate {

// The updater's shared state for the life of the process: the flags of a running check, a
// finished installation and a started relaunch, and the versions they concern. Locks are held
// only to copy a version, never across network or disk work.
// Every change is announced on `changes`, from whichever thread made it.
class UpdaterState {
 public:
  explicit UpdaterState(std::optional<ChannelVersion> installed)
      : installed_(std::move(installed)),
        changes_(base::make_broadcast<UpdateStateChanged>(kUpdateStateChangeCapacity,
                                                          base::Overflow::kDropOldest)) {}

  // Compare-and-swap from false to true; false when a check already runs.
  bool begin_check() { return announced(exchange(update_in_progress_, false, true)); }
  // Compare-and-swap from true to false; false when the flag was not set.
  bool end_check() { return announced(exchange(update_in_progress_, true, false)); }
  bool begin_relaunch() { return announced(exchange(install_in_progress_, false, true)); }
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
    announce();
  }
  void set_not_authorized(std::optional<ChannelVersion> version) {
    {
      std::lock_guard lock(not_authorized_mutex_);
      not_authorized_ = std::move(version);
    }
    announce();
  }
  std::optional<ChannelVersion> not_authorized() const {
    std::lock_guard lock(not_authorized_mutex_);
    return not_authorized_;
  }

  // A release that failed its checks, by version and the SHA-256 of its signature, with why: the
  // same release is not fetched again, one published anew under that version is.
  void refused(std::string version, std::string signature_sha256, std::string reason) {
    std::lock_guard lock(refused_mutex_);
    refused_.insert_or_assign({std::move(version), std::move(signature_sha256)},
                              std::move(reason));
  }
  std::optional<std::string> refusal_reason(const std::string& version,
                                            const std::string& signature_sha256) const {
    std::lock_guard lock(refused_mutex_);
    auto found = refused_.find({version, signature_sha256});
    if (found == refused_.end()) return std::nullopt;
    return found->second;
  }

  // What kept the last finished check from installing a release it found, or why it failed; none
  // when it found nothing to install.
  void set_check_problem(std::optional<std::string> problem) {
    {
      std::lock_guard lock(check_problem_mutex_);
      check_problem_ = std::move(problem);
    }
    announce();
  }
  std::optional<std::string> check_problem() const {
    std::lock_guard lock(check_problem_mutex_);
    return check_problem_;
  }

  base::BroadcastReceiver<UpdateStateChanged> subscribe() const {
    return changes_.second.subscribe();
  }

  AutoupdateState fold() const {
    if (update_ready_to_install_.load()) return AutoupdateState::ReadyToInstall;
    if (update_in_progress_.load()) return AutoupdateState::Downloading;
    if (install_in_progress_.load()) return AutoupdateState::Installing;
    return not_authorized() ? AutoupdateState::AvailableButNotAuthorized
                            : AutoupdateState::NoUpdate;
  }

 private:
  // Room for changes a slow follower has not taken; older ones are dropped, since each follower
  // reads the state anew.
  static constexpr std::size_t kUpdateStateChangeCapacity = 8;

  static bool exchange(std::atomic<bool>& flag, bool from, bool to) {
    return flag.compare_exchange_strong(from, to);
  }
  void announce() const { (void)changes_.first.send_without_waiting(UpdateStateChanged{}); }
  bool announced(bool changed) const {
    if (changed) announce();
    return changed;
  }

  std::atomic<bool> update_in_progress_{false};
  std::atomic<bool> install_in_progress_{false};
  std::atomic<bool> update_ready_to_install_{false};
  mutable std::mutex installed_mutex_;
  std::optional<ChannelVersion> installed_;
  mutable std::mutex not_authorized_mutex_;
  std::optional<ChannelVersion> not_authorized_;
  mutable std::mutex refused_mutex_;
  std::map<std::pair<std::string, std::string>, std::string> refused_;
  mutable std::mutex check_problem_mutex_;
  std::optional<std::string> check_problem_;
  std::pair<base::BroadcastSender<UpdateStateChanged>, base::BroadcastSubscriber<UpdateStateChanged>>
      changes_;
};

}  // namespace vorn::autoupdate
