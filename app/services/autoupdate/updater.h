#pragma once

#include <fmt/format.h>

#include <optional>
#include <string>
#include <string_view>

#include "base/broadcast.h"
#include "base/error.h"

namespace vorn::autoupdate {

// What the interface shows of the updater.
enum class AutoupdateState {
  NoUpdate,
  Downloading,
  AvailableButNotAuthorized,
  ReadyToInstall,
  Installing
};

// One release of a channel.
struct ChannelVersion {
  std::string version;
  // The time, as RFC 3339 text, by which the release must be installed.
  std::optional<std::string> update_by;
  friend bool operator==(const ChannelVersion&, const ChannelVersion&) = default;
};

// What a successful check found: the release just installed that waits for a relaunch, or
// nothing to relaunch for.
struct UpdateReady {
  std::optional<ChannelVersion> installed;
};

using UpdateCheckResult = base::Result<UpdateReady>;

// That the updater's state or its last check's outcome changed; a follower reads them anew.
struct UpdateStateChanged {};

// Checks the release channel for a newer build. `check_for_update` blocks on network and disk
// work, so it runs on the background pool only.
class Updater {
 public:
  virtual ~Updater() = default;
  virtual UpdateCheckResult check_for_update() = 0;
  // Never waits for network or disk.
  virtual AutoupdateState get_update_state() const = 0;
  virtual void relaunch_for_update() = 0;
  // Whether there is anywhere to check for updates; without it nothing offers a check.
  virtual bool has_update_source() const { return true; }
  // Why the last finished check installed nothing though it found a release, or why it failed,
  // in words for the user; none when it found nothing to install.
  virtual std::optional<std::string> check_problem() const { return std::nullopt; }
  // Every later change of the state or of the check's problem; none from an updater whose state
  // never changes.
  virtual std::optional<base::BroadcastReceiver<UpdateStateChanged>> state_changes() const {
    return std::nullopt;
  }
};

// The updater of builds without a self-updating bundle: there is never an update.
class NoUpdater final : public Updater {
 public:
  UpdateCheckResult check_for_update() override { return UpdateReady{}; }
  AutoupdateState get_update_state() const override { return AutoupdateState::NoUpdate; }
  void relaunch_for_update() override {}
  bool has_update_source() const override { return false; }
};

}  // namespace vorn::autoupdate

template <>
struct fmt::formatter<vorn::autoupdate::ChannelVersion> : fmt::formatter<std::string_view> {
  auto format(const vorn::autoupdate::ChannelVersion& version, format_context& ctx) const {
    return fmt::format_to(
        ctx.out(), "ChannelVersion {{ version: {:?}, update_by: {} }}", version.version,
        version.update_by ? fmt::format("Some({:?})", *version.update_by) : std::string("None"));
  }
};
