/*
 * Starts crash reporting in a fixed order: create the client, deal with reports left in the
 * folder, then name the signed-in user.
 */
#include "app/startup/crash_reporting_start.h"

#include <optional>
#include <string>

#include "app/config/channel.h"
#include "app/config/channel_state.h"
#include "app/config/flag_states.h"
#include "app/services/logging/crash_report_user.h"
#include "app/services/logging/pending_crash_reports.h"

namespace vorn::startup {

std::shared_ptr<crash_reporting::CrashReportClient> start_crash_reporting(
    const server::ServerApi& server_api) {
  auto started = crash_reporting::init_client(
      features::is_enabled(features::FeatureFlag::CrashReporting),
      crash_reporting::CrashReportOptions{
          .dsn = channel::ChannelState::sentry_url(),
          .release = std::string(channel::ChannelState::release_tag()),
          .environment = std::string(channel::release_mode(channel::ChannelState::channel()))});
  // A failed start is treated like reporting being off: the caller gets a null client and the
  // program carries on.
  std::shared_ptr<crash_reporting::CrashReportClient> crash = started ? *started : nullptr;
  if (auto folder = crash_reporting::crash_report_folder()) {
    // Runs even when the client is null, and before set_user(), so this run's user is not yet set
    // on the client when older reports are handed over.
    crash_reporting::send_pending_crash_reports(crash.get(), *folder);
  }
  if (crash) {
    if (const std::optional<server::User> user = server_api.user()) {
      crash->set_user(crash_reporting::crash_report_user(*user));
    }
  }
  return crash;
}

}  // namespace vorn::startup
