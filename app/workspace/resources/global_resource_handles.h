#pragma once

#include <filesystem>
#include <memory>
#include <optional>

#include "app/onboarding/tips/tips_completed.h"
#include "app/services/autoupdate/update_poll_gate.h"
#include "app/services/autoupdate/updater.h"
#include "app/services/logging/crash_report_client.h"
#include "app/services/server/secure_storage.h"
#include "app/services/server/server_api.h"
#include "app/settings/config_watcher.h"
#include "app/settings/lifecycle.h"
#include "app/settings/referral/referral_theme_status.h"
#include "app/settings/settings.h"
#include "app/settings/teams/team_operations.h"
#include "app/settings/user_defaults_store.h"
#include "app/settings/watch/channel.h"
#include "app/terminal/model/session/history.h"
#include "app/workspace/pane_group/shell_banner_state.h"
#include "app/workspace/pane_group/shell_launcher.h"
#include "app/workspace/persistence/writer.h"
#include "base/broadcast.h"
#include "base/owned_private_file.h"
#include "ui/core/handles.h"

namespace vorn {

// The application-wide handles made once at start-up; every path that opens a window gets a
// copy. Copies share what they hold.
struct GlobalResourceHandles {
  std::shared_ptr<server::ServerApi> server_api;
  // The signed-in user's teams over `server_api`, with the team caches they share.
  std::shared_ptr<teams::TeamsApi> teams_api;
  watch::Channel<settings::Settings> settings;
  watch::Channel<settings::Lifecycle> lifecycle;
  // None while the session database has no writer: nothing is then saved.
  std::optional<sqlite::WriterSender> model_event_sender;
  // Why the session database is not saving, which every window shows in a banner.
  watch::Receiver<sqlite::SavingProblem> saving_problem =
      watch::channel(sqlite::SavingProblem{}).receiver;
  vuvodo::ModelHandle<tips::TipsCompleted> tips_completed;
  vuvodo::ModelHandle<referral::ReferralThemeStatus> referral_theme_status;
  vuvodo::ModelHandle<pane_group::ShellBannerState> banner_state;
  // The one command history of the application: every window's sessions record into it, and a
  // host's history file is read once per run.
  vuvodo::ModelHandle<terminal::History> history;
  std::shared_ptr<settings::SharedVornConfig> config =
      std::make_shared<settings::SharedVornConfig>();
  // None when the configuration watcher could not start.
  std::optional<base::BroadcastSubscriber<user_config::VornConfigUpdateType>> config_updates =
      std::nullopt;
  // Where the settings and small flags persist between runs.
  std::shared_ptr<settings::UserDefaultsStore> user_defaults = nullptr;
  // Where the signed-in user is kept; none keeps nothing.
  std::shared_ptr<server::SecureStorage> secure_storage = nullptr;
  std::shared_ptr<autoupdate::Updater> updater = std::make_shared<autoupdate::NoUpdater>();
  // Shared by every window's update poll, so the program checks once per interval.
  std::shared_ptr<autoupdate::UpdatePollGate> update_poll_gate =
      std::make_shared<autoupdate::UpdatePollGate>();
  // The in-process crash-report client; none while crash reporting is off.
  std::shared_ptr<crash_reporting::CrashReportClient> crash_reports = nullptr;
  std::shared_ptr<const pane_group::ShellLauncher> shell_launcher =
      std::make_shared<pane_group::AccountShellLauncher>();
  // Where the shells' start-up scripts are written.
  std::filesystem::path bootstrap_directory = base::runtime_or_temporary_directory();
};

}  // namespace vorn
