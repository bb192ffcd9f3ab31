#pragma once

#include <filesystem>
#include <memory>
#include <optional>
#include <variant>
#include <vector>

#include "app/autoupdate/updater.h"
#include "app/launch_config/launch_config.h"
#include "app/pane_group/pane_group.h"
#include "app/persistence/app_state.h"
#include "app/workspace/referral_theme_status.h"
#include "app/workspace/tips_completed.h"

namespace vorn::workspace {

// What a new workspace's tabs start from.
namespace new_workspace_source {
// One tab in the default directory.
struct Empty {};
// The tabs of one window of a launch configuration.
struct Template {
  std::vector<launch_config::TabTemplate> tabs;
};
// A window read from the session database; absent when there was none to restore.
struct Restored {
  std::optional<app_state::WindowSnapshot> window;
  std::shared_ptr<const app_state::BlockLists> block_lists =
      std::make_shared<const app_state::BlockLists>();
};
// One tab in this directory.
struct Path {
  std::optional<std::filesystem::path> directory;
};
}  // namespace new_workspace_source

using NewWorkspaceSource = std::variant<new_workspace_source::Empty, new_workspace_source::Template,
                                        new_workspace_source::Restored, new_workspace_source::Path>;

// The application-wide handles every window's workspace shares.
struct WorkspaceResources {
  watch::Sender<settings::Settings> settings_sender;
  watch::Receiver<settings::Settings> settings;
  watch::Receiver<settings::Lifecycle> lifecycle;
  std::shared_ptr<const server::ServerApi> server_api;
  // Absent when the session database could not be opened: nothing is then saved.
  std::optional<sqlite::WriterSender> model_event_sender;
  vuvodo::ModelHandle<pane_group::ShellBannerState> banner_state;
  vuvodo::ModelHandle<TipsCompleted> tips_model;
  vuvodo::ModelHandle<ReferralThemeStatus> referral_theme_status;
  std::shared_ptr<settings::UserDefaultsStore> user_defaults;
  std::shared_ptr<autoupdate::Updater> updater = std::make_shared<autoupdate::NoUpdater>();
  std::shared_ptr<const pane_group::ShellLauncher> shell_launcher =
      std::make_shared<pane_group::AccountShellLauncher>();
  std::filesystem::path bootstrap_directory = terminal::bootstrap_file_directory();
};

struct WorkspaceArgs {
  NewWorkspaceSource source;
  WorkspaceResources resources;
};

}  // namespace vorn::workspace
