/*
 * Runs update checks against the configured channel and restarts the process into a release that
 * was put in place. A check claims the shared state with begin_check, fetches the version list,
 * hands the channel's entry to the downloader, cleans up, records a problem on failure and gives
 * the claim back with end_check. Relaunching reads the same state, so it does nothing until a
 * release is ready. The free functions serve callers that hold a plain Updater and answer nullopt
 * for other kinds.
 */
#include "app/services/autoupdate/bundle_updater.h"

#include <fmt/format.h>
#include <unistd.h>

#include "app/services/autoupdate/bundle_installer.h"
#include "app/services/autoupdate/release_channel.h"
#include "app/services/autoupdate/release_fetch.h"
#include "app/services/autoupdate/update_id.h"
#include "base/detached_process.h"
#include "base/fatal.h"

namespace vorn::autoupdate {
namespace {

using channel::Channel;

// The result points into `versions`, so it is valid only while that list lives; null marks a
// channel that has no releases.
const ChannelVersion* channel_entry(const ChannelVersions& versions, Channel channel) {
  switch (channel) {
    case Channel::Stable:
      return &versions.stable;
    case Channel::Beta:
      return &versions.beta;
    case Channel::Canary:
      return &versions.canary;
    case Channel::Preview:
      return &versions.preview;
    case Channel::Dev:
      return &versions.dev;
    case Channel::Integration:
    case Channel::Local:
      return nullptr;
  }
  return nullptr;
}

std::optional<ChannelVersion> initial_installed_version(const UpdaterConfig& config) {
  // Without a tag the state starts with no installed version at all, not with an empty one.
  if (config.release_tag.empty()) return std::nullopt;
  return ChannelVersion{config.release_tag, std::nullopt};
}

}  // namespace

BundleUpdater::BundleUpdater(UpdaterConfig config)
    : config_(std::move(config)), state_(initial_installed_version(config_)) {}

UpdateCheckResult BundleUpdater::check_for_update() {
  auto log = updater_log();
  // A second caller gets a success with nothing installed, and returns before end_check, which
  // belongs to the check still running.
  if (!state_.begin_check()) {
    log->info("Update check already in progress, not starting new one");
    return UpdateReady{};
  }
  const std::string update_id = make_update_id();
  log->info("Checking for update on channel {}.  Update id is {}",
            release_channel_names(config_.channel).name_in_logs, update_id);
  std::optional<base::http::Error::Kind> http_failure;
  // Drops the previous check's problem, so one found after the cleanup was set by this check.
  state_.set_check_problem(std::nullopt);
  // The lambda confines the early returns: each of them still reaches the cleanup and end_check
  // below.
  UpdateCheckResult outcome = [&]() -> UpdateCheckResult {
    auto versions = fetch_channel_versions(config_, update_id, &http_failure);
    if (!versions) return tl::unexpected(versions.error());
    const ChannelVersion* entry = channel_entry(*versions, config_.channel);
    if (entry == nullptr) {
      return base::make_error("Local and integration channel binaries don't support autoupdate");
    }
    return download_update_if_available(config_, state_, *entry, update_id, &http_failure);
  }();
  if (!outcome && http_failure) {
    // Connect failures and timeouts are logged as warnings, other HTTP failures as errors. A
    // failure without an HTTP kind is not logged here.
    const bool passing = *http_failure == base::http::Error::Kind::Connect ||
                         *http_failure == base::http::Error::Kind::Timeout;
    log->log(passing ? spdlog::level::warn : spdlog::level::err, "Error installing new version: {}",
             outcome.error().to_string());
  }
  // Runs after success and failure alike, and before end_check, so no new check begins during the
  // cleanup.
  clean_up_update(config_, update_id);
  // A refusal has named itself; any other failure is named here, so no failed check looks like
  // one that found nothing.
  if (!outcome && !state_.check_problem()) {
    state_.set_check_problem(
        fmt::format("the update check failed: {}", outcome.error().to_string()));
  }
  if (!state_.end_check()) return base::make_error("error re-setting update state");
  return outcome;
}

std::optional<std::string> BundleUpdater::manual_download_url() const {
  if (state_.fold() != AutoupdateState::AvailableButNotAuthorized) return std::nullopt;
  // State and version are read in separate calls, so the version may be gone by now.
  const std::optional<ChannelVersion> version = state_.not_authorized();
  if (!version) return std::nullopt;
  return update_url(config_.release_base_url, config_.channel, version->version);
}

std::optional<ChannelVersion> pending_release(const Updater& updater) {
  const auto* bundle = dynamic_cast<const BundleUpdater*>(&updater);
  if (bundle == nullptr) return std::nullopt;
  switch (bundle->get_update_state()) {
    case AutoupdateState::ReadyToInstall:
    case AutoupdateState::Installing:
      // This field starts out as the running release's tag, so it names a pending release only in
      // these two states.
      return bundle->state().installed_version();
    case AutoupdateState::AvailableButNotAuthorized:
      return bundle->state().not_authorized();
    case AutoupdateState::NoUpdate:
    case AutoupdateState::Downloading:
      break;
  }
  return std::nullopt;
}

std::optional<std::string> manual_download_url(const Updater& updater) {
  const auto* bundle = dynamic_cast<const BundleUpdater*>(&updater);
  return bundle != nullptr ? bundle->manual_download_url() : std::nullopt;
}

void BundleUpdater::relaunch_for_update() {
  auto log = updater_log();
  if (!state_.ready_to_install()) {
    log->info("No update to install, not relaunching");
    return;
  }
  // Claims the relaunch, so a repeated call cannot start a second instance.
  if (!state_.begin_relaunch()) {
    log->info("Relaunch already in progress.");
    return;
  }
  auto bundle = get_bundle_path(config_);
  // The path is dereferenced next, so this relies on fatal not returning.
  if (!bundle) base::fatal(bundle.error().to_string());
  const std::string executable = (*bundle / executable_path(config_.channel)).string();
  log->info("Executing relaunch command {:?}", executable);
  // The new instance waits for this one to end before it opens the database.
  if (auto started = base::spawn_detached(
          {executable}, {{kRelaunchedFromPidVariable, std::to_string(::getpid())}});
      !started) {
    // Without a new instance this one keeps running: terminate is not called.
    log->error("error installing app {}", started.error().to_string());
    return;
  }
  log->info("Terminating app for relaunch.  Bye!");
  if (config_.terminate) config_.terminate();
}

}  // namespace vorn::autoupdate
