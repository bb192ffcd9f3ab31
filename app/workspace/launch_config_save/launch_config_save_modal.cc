/*
 * Runs the dialog that saves the window layout as a launch configuration file. prepare_to_open()
 * clears the field and raises a trigger, whose observer stores a snapshot of the layout; Enter or
 * the Save action then writes that snapshot under the typed name. The outcome is kept in state_,
 * which decides the status line and whether the saved file can be opened. close() clears the
 * snapshot and the state, so prepare_to_open() has to run before each showing.
 */
#include "app/workspace/launch_config_save/launch_config_save_modal.h"

#include <filesystem>
#include <system_error>
#include <utility>

#include "app/editor/view/single_line_editor.h"
#include "app/services/server/usage_event.h"
#include "app/settings/launch_config/launch_config_file_name.h"
#include "app/settings/user_config/vorn_config.h"
#include "app/terminal/file_links/file_link.h"
#include "app/workspace/launch_config_save/launch_config_from_snapshot.h"
#include "base/enum_names.h"
#include "base/logging.h"
#include "base/trim_blanks.h"
#include "ui/core/entity_access.h"
#include "ui/core/spawn.h"
#include "ui/ui_components/accessibility_announcement.h"
#include "ui/ui_components/platform_browser_launcher.h"

namespace vorn::launch_config_save {
namespace {

using vuvodo::ui_components::AccessibilityRole;
using vuvodo::ui_components::internal_accessibility_content;

// Created on first use and shared afterwards, also by the background step that opens a saved file.
spdlog::logger& launch_config_save_modal_log() {
  static const auto logger = base::logger("vorn::launch_configs::save_modal");
  return *logger;
}

}  // namespace

// The NUL is looked for in the whole text, but ".." is compared after trimming, so " .. " is
// refused too. A name such as "../x" passes here and is left to the saver.
bool is_refused_file_name(std::string_view typed) {
  const std::string_view trimmed = base::trim_blanks(typed);
  return typed.find('\0') != std::string_view::npos || trimmed == "..";
}

// These names are what the usage event reports for a save.
std::string_view state_name(LaunchConfigSaveState state) {
  switch (state) {
    case LaunchConfigSaveState::Success:
      return "Success";
    case LaunchConfigSaveState::Failure:
      return "Failure";
    case LaunchConfigSaveState::NotSaved:
      break;
  }
  return "NotSaved";
}

LaunchConfigSaveModal::LaunchConfigSaveModal(watch::Receiver<settings::Settings> settings,
                                             std::shared_ptr<server::ServerApi> server_api,
                                             AppStateCollector collect_app_state,
                                             user_config::ConfigPaths paths,
                                             vuvodo::ViewHandle<editor::EditorView> editor,
                                             vuvodo::ModelHandle<SnapshotTrigger> trigger,
                                             vuvodo::ui_components::BrowserLauncher launcher)
    : settings_(std::move(settings)),
      server_api_(std::move(server_api)),
      collect_app_state_(std::move(collect_app_state)),
      paths_(std::move(paths)),
      editor_(std::move(editor)),
      snapshot_trigger_(std::move(trigger)),
      launcher_(std::move(launcher)) {}

LaunchConfigSaveModal LaunchConfigSaveModal::create(watch::Receiver<settings::Settings> settings,
                                                    watch::Receiver<settings::Lifecycle> lifecycle,
                                                    std::shared_ptr<server::ServerApi> server_api,
                                                    AppStateCollector collect_app_state,
                                                    user_config::ConfigPaths paths, Cx& cx) {
  // Has to come before the return below, which moves `settings` into the dialog.
  settings.notify_view_on_change(cx);
  auto editor = editor::add_single_line_editor(cx, settings, std::move(lifecycle), {},
                                               &LaunchConfigSaveModal::handle_editor_event);
  auto trigger = cx.add_model<SnapshotTrigger>(
      [](vuvodo::ModelContext<SnapshotTrigger>&) { return SnapshotTrigger{}; });
  // The snapshot is taken in answer to the trigger's notification, not inside prepare_to_open()
  // itself.
  cx.observe(trigger, [](LaunchConfigSaveModal& self, const auto&, Cx& cx) {
    self.on_snapshot_source_change(cx);
  });
  return LaunchConfigSaveModal(std::move(settings), std::move(server_api),
                               std::move(collect_app_state), std::move(paths), std::move(editor),
                               std::move(trigger),
                               vuvodo::ui_components::platform_browser_launcher(cx.app().platform));
}

void LaunchConfigSaveModal::on_focus(Cx& cx) {
  // Passes the focus on to the name field, so the user can type at once.
  cx.focus(editor_);
  cx.notify();
  const std::string gap = "\n            ";
  cx.app().announce_action(internal_accessibility_content(
      "Save Config Modal",
      "Type the name of the file to which you want to save your " + gap +
          "current configuration of windows, tabs, and panes. Use enter to save the " + gap +
          "launch configuration, esc to quit the save configuration modal.",
      AccessibilityRole::Popover));
}

void LaunchConfigSaveModal::prepare_to_open(Cx& cx) {
  reset_editor(cx);
  cx.update_model(snapshot_trigger_, [](SnapshotTrigger& trigger, auto& mcx) {
    // Raising the flag is not enough: without the notification the observer does not run, no
    // snapshot is taken and the next save fails.
    trigger.raised = true;
    mcx.notify();
  });
}

void LaunchConfigSaveModal::on_snapshot_source_change(Cx& cx) {
  // A notification while the dialog is closed takes no snapshot. Without a collector, calling it
  // would throw, so the snapshot stays empty and saving ends in Failure.
  if (!cx.model(snapshot_trigger_).raised || !collect_app_state_) return;
  snapshot_ = collect_app_state_(cx.app());
}

void LaunchConfigSaveModal::handle_editor_event(const editor::EditorViewEvent& event, Cx& cx) {
  if (std::holds_alternative<editor::view_event::Enter>(event)) {
    try_save_launch_config(cx);
  } else if (std::holds_alternative<editor::view_event::Escape>(event)) {
    close(cx);
  }
}

void LaunchConfigSaveModal::handle_action(const LaunchConfigSaveAction& action, Cx& cx) {
  if (std::holds_alternative<save_action::Save>(action)) {
    // Returns without closing, so the dialog stays up to show whether the save worked.
    try_save_launch_config(cx);
    return;
  }
  if (std::holds_alternative<save_action::OpenFile>(action) &&
      state_ == LaunchConfigSaveState::Success && saved_file_name_) {
    // Stays empty when the settings name no editor.
    std::optional<file_links::Editor> chosen;
    if (const auto& name = settings_.read()->open_file_editor) {
      chosen = base::value_named(*name, file_links::kEditorNames);
    }
    // Worked out here and captured by value, so the background step reads no member of the dialog,
    // which is closed and reset meanwhile.
    const std::filesystem::path path = paths_.launch_configs / *saved_file_name_;
    // The editor is started with an argument vector, off the main thread; the desktop's own
    // opener is the platform's, so it is called back here.
    cx.spawn(
        [chosen, path]() {
          // Filled only if the opener hands the path back for the desktop's default application.
          // Otherwise the callback gets an empty value and has nothing to open.
          std::optional<std::filesystem::path> for_default;
          if (!file_links::open_file_path_with_line_and_col(
                  std::nullopt, chosen, path,
                  [&](const std::filesystem::path& opened) { for_default = opened; })) {
            launch_config_save_modal_log().info("Not opening the saved launch configuration");
          }
          return for_default;
        },
        [](LaunchConfigSaveModal&, std::optional<std::filesystem::path> for_default, Cx& cx) {
          if (for_default && !cx.app().platform->open_file_path(for_default->string())) {
            launch_config_save_modal_log().info("Could not open the saved launch configuration");
          }
        });
    // Reports that opening was requested; the outcome is not known yet at this point.
    server::send_usage_event(telemetry::events::OpenLaunchConfigFile{}, cx, *server_api_);
  }
  // Reached by Close and by OpenFile, the latter even when nothing has been saved and no file was
  // opened.
  close(cx);
}

void LaunchConfigSaveModal::try_save_launch_config(Cx& cx) {
  const std::string typed = cx.view(editor_).buffer_text(cx.app());
  // The snapshot is missing if the dialog was not prepared or has no collector.
  if (!snapshot_) {
    failed_save(cx);
    return;
  }
  // A "/" names folders inside the configurations folder; the saver refuses any way out of it.
  if (is_refused_file_name(typed)) {
    launch_config_save_modal_log().error(
        "Failed to save current session as template. error: refused file name");
    failed_save(cx);
    return;
  }
  // Saves the layout as it was when the dialog opened. The snapshot is only read, so another
  // attempt can use it again.
  launch_config::LaunchConfig config =
      launch_config_from_snapshot(user_config::file_name_to_human_readable_name(typed), *snapshot_);
  // Whether an earlier configuration is replaced, told to the user; the save replaces it.
  bool existed = false;
  // Has to be checked before the save, after which the file exists in any case. If no file name
  // can be made from the typed text, this stays false and the save decides the outcome.
  if (base::Result<std::string> file_name = launch_config::launch_config_file_name(typed)) {
    std::error_code ignored;
    // The overload with an error code does not throw; a failed check counts as no earlier file.
    existed = std::filesystem::exists(paths_.launch_configs / *file_name, ignored);
  }
  base::Result<std::string> saved =
      user_config::save_new_launch_config(paths_, typed, std::move(config));
  if (!saved) {
    launch_config_save_modal_log().error("Failed to save current session as template. error: {}",
                                         saved.error().to_string());
    failed_save(cx);
    return;
  }
  state_ = LaunchConfigSaveState::Success;
  // The name the saver returned is kept, not the typed text, since it is used to find the file
  // again and is shown to the user.
  saved_file_name_ = std::move(*saved);
  replaced_existing_ = existed;
  record_save(state_, cx);
  cx.notify();
}

// Leaves the field and the snapshot alone, so the user can change the name and press Enter again.
// An older saved name may remain, but it is only used in the Success state.
void LaunchConfigSaveModal::failed_save(Cx& cx) {
  state_ = LaunchConfigSaveState::Failure;
  record_save(state_, cx);
  cx.notify();
}

// Called once for each attempt, with the state it ended in.
void LaunchConfigSaveModal::record_save(LaunchConfigSaveState state, Cx& cx) {
  server::send_usage_event(telemetry::events::SaveLaunchConfig{std::string(state_name(state))}, cx,
                           *server_api_);
}

void LaunchConfigSaveModal::reset_editor(Cx& cx) {
  cx.update_view(editor_, [](editor::EditorView& editor, editor::EditorView::Cx& ecx) {
    // The undo history goes as well, so undo cannot bring back the name typed in an earlier
    // showing.
    editor.clear_buffer_and_reset_undo(ecx);
    editor.set_autosuggestion(std::string(kFileNameGhostText), ecx);
  });
}

void LaunchConfigSaveModal::close(Cx& cx) {
  reset_editor(cx);
  snapshot_.reset();
  // Lowered without a notification, as there is nothing to collect for a closing dialog.
  cx.update_model(snapshot_trigger_,
                  [](SnapshotTrigger& trigger, auto&) { trigger.raised = false; });
  // The saved name and the replaced flag may stay behind: outside Success neither the status line
  // nor OpenFile looks at them.
  state_ = LaunchConfigSaveState::NotSaved;
  cx.notify();
  // Emitted last, when the field, snapshot and state are already reset.
  cx.emit(LaunchConfigSaveClosed{});
}

std::string LaunchConfigSaveModal::status_text() const {
  switch (state_) {
    case LaunchConfigSaveState::Failure:
      return "An issue was encountered while saving";
    case LaunchConfigSaveState::Success:
      // With "dev.yaml" saved over an earlier file this reads "Saved successfully to dev.yaml
      // (replaced the existing file)".
      return "Saved successfully to " + saved_file_name_.value_or("") +
             (replaced_existing_ ? " (replaced the existing file)" : "");
    case LaunchConfigSaveState::NotSaved:
      break;
  }
  return "This will save your current configuration of windows, tabs, and panes";
}

}  // namespace vorn::launch_config_save
