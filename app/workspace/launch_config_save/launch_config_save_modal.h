#pragma once

#include <fmt/format.h>

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <variant>

#include "app/editor/view/editor_view.h"
#include "app/services/server/server_api.h"
#include "app/settings/lifecycle.h"
#include "app/settings/settings.h"
#include "app/settings/user_config/config_paths.h"
#include "app/settings/watch/channel.h"
#include "app/workspace/persistence/app_state.h"
#include "ui/core/view_context.h"
#include "ui/elements/element.h"
#include "ui/elements/mouse_state.h"
#include "ui/ui_components/browser_launcher.h"

namespace vorn::launch_config_save {

// A name that would cut the path short (a NUL) or is only "..". A "/" names folders, which the
// saver keeps inside the configurations folder.
bool is_refused_file_name(std::string_view typed);

enum class LaunchConfigSaveState { Success, Failure, NotSaved };
std::string_view state_name(LaunchConfigSaveState state);

namespace save_action {
struct Close {
  friend bool operator==(const Close&, const Close&) = default;
};
struct Save {
  friend bool operator==(const Save&, const Save&) = default;
};
struct OpenFile {
  friend bool operator==(const OpenFile&, const OpenFile&) = default;
};
}  // namespace save_action
using LaunchConfigSaveAction =
    std::variant<save_action::Close, save_action::Save, save_action::OpenFile>;

// The dialog closed itself.
struct LaunchConfigSaveClosed {
  friend bool operator==(const LaunchConfigSaveClosed&, const LaunchConfigSaveClosed&) = default;
};

// Raised by the workspace each time it opens the dialog: the dialog then takes its snapshot.
struct SnapshotTrigger {
  using Event = int;
  bool raised = false;
};

// The layout of the open windows, as the session database would save it.
using AppStateCollector = std::function<app_state::AppState(vuvodo::MutableAppContext&)>;

inline constexpr std::string_view kFileNameGhostText = "launch_config.yaml";
// The documentation page on launch configurations, which the dialog links to.
inline constexpr std::string_view kLaunchConfigurationsDocumentationUrl =
    "https://docs.vorn.dev/features/sessions/launch-configurations";

// The dialog that saves the open windows, tabs and panes as a launch-configuration file.
class LaunchConfigSaveModal {
 public:
  using Event = LaunchConfigSaveClosed;
  using Action = LaunchConfigSaveAction;
  using Cx = vuvodo::ViewContext<LaunchConfigSaveModal>;

  static LaunchConfigSaveModal create(watch::Receiver<settings::Settings> settings,
                                      watch::Receiver<settings::Lifecycle> lifecycle,
                                      std::shared_ptr<server::ServerApi> server_api,
                                      AppStateCollector collect_app_state,
                                      user_config::ConfigPaths paths, Cx& cx);

  static std::string_view ui_name() { return "LaunchConfigSaveModal"; }
  vuvodo::ElementBox render(const vuvodo::AppContext& cx) const;
  void on_focus(Cx& cx);
  void handle_action(const LaunchConfigSaveAction& action, Cx& cx);

  // What the workspace does before showing the dialog: an empty field with its ghost text, and
  // a fresh snapshot.
  void prepare_to_open(Cx& cx);
  void on_snapshot_source_change(Cx& cx);
  void handle_editor_event(const editor::EditorViewEvent& event, Cx& cx);
  void try_save_launch_config(Cx& cx);
  void failed_save(Cx& cx);

  LaunchConfigSaveState state() const { return state_; }
  const std::optional<std::string>& saved_file_name() const { return saved_file_name_; }
  bool replaced_existing() const { return replaced_existing_; }
  const std::optional<app_state::AppState>& snapshot() const { return snapshot_; }
  const vuvodo::ViewHandle<editor::EditorView>& editor() const { return editor_; }
  // The body line of the current state.
  std::string status_text() const;

 private:
  LaunchConfigSaveModal(watch::Receiver<settings::Settings> settings,
                        std::shared_ptr<server::ServerApi> server_api,
                        AppStateCollector collect_app_state, user_config::ConfigPaths paths,
                        vuvodo::ViewHandle<editor::EditorView> editor,
                        vuvodo::ModelHandle<SnapshotTrigger> trigger,
                        vuvodo::ui_components::BrowserLauncher launcher);

  void close(Cx& cx);
  void reset_editor(Cx& cx);
  void record_save(LaunchConfigSaveState state, Cx& cx);

  watch::Receiver<settings::Settings> settings_;
  std::shared_ptr<server::ServerApi> server_api_;
  AppStateCollector collect_app_state_;
  user_config::ConfigPaths paths_;
  vuvodo::ViewHandle<editor::EditorView> editor_;
  vuvodo::ModelHandle<SnapshotTrigger> snapshot_trigger_;
  vuvodo::ui_components::BrowserLauncher launcher_;
  vuvodo::MouseStateHandle close_state_;
  vuvodo::MouseStateHandle link_state_;
  vuvodo::MouseStateHandle save_state_;
  vuvodo::MouseStateHandle open_file_state_;
  std::optional<app_state::AppState> snapshot_;
  std::optional<std::string> saved_file_name_;
  bool replaced_existing_ = false;
  LaunchConfigSaveState state_ = LaunchConfigSaveState::NotSaved;
};

}  // namespace vorn::launch_config_save

template <>
struct fmt::formatter<vorn::launch_config_save::LaunchConfigSaveClosed>
    : fmt::formatter<std::string_view> {
  auto format(const vorn::launch_config_save::LaunchConfigSaveClosed&, format_context& ctx) const {
    return fmt::format_to(ctx.out(), "Close");
  }
};

template <>
struct fmt::formatter<vorn::launch_config_save::LaunchConfigSaveAction>
    : fmt::formatter<std::string_view> {
  auto format(const vorn::launch_config_save::LaunchConfigSaveAction& action,
              format_context& ctx) const {
    static constexpr std::string_view kNames[] = {"Close", "Save", "OpenFile"};
    return fmt::format_to(ctx.out(), "{}", kNames[action.index()]);
  }
};
