#pragma once

// The workspace wing: a window's workspace with its tabs and tab bar (here), the split-pane tree
// of each tab (pane_group/), the hotkey window (quake_mode/), the main menu and its key
// equivalents (app_menus/), the handles shared by every window (resources/), the session
// database that saves and restores them (persistence/), and the views opened over it (the
// settings window, tips). It builds on terminal/, editor/, widgets/, settings/ and below.

#include <cstddef>
#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "app/editor/view/editor_view.h"
#include "app/onboarding/resource_center/resource_center_view.h"
#include "app/onboarding/tips/tips_view.h"
#include "app/services/telemetry/telemetry_event.h"
#include "app/terminal/notebook/notebook_view.h"
#include "app/terminal/view/bootstrap_script.h"
#include "app/widgets/banner/banner.h"
#include "app/widgets/menu/menu.h"
#include "app/widgets/modal/modal.h"
#include "app/widgets/modal/modal_action.h"
#include "app/widgets/toast_stack/toast_stack.h"
#include "app/workspace/changelog_view.h"
#include "app/workspace/command_search/command_search_view.h"
#include "app/workspace/empty_panel.h"
#include "app/workspace/launch_config_save/launch_config_save_modal.h"
#include "app/workspace/palettes/palette_view.h"
#include "app/workspace/pane_group/pane_group.h"
#include "app/workspace/panel_state.h"
#include "app/workspace/referral_view.h"
#include "app/workspace/reward_view.h"
#include "app/workspace/settings_modal.h"
#include "app/workspace/tab_data.h"
#include "app/workspace/theme_chooser/theme_chooser.h"
#include "app/workspace/workspace_action.h"
#include "app/workspace/workspace_args.h"
#include "app/workspace/workspace_render_mouse_states.h"
#include "ui/core/action_accessibility.h"
#include "ui/core/view_context.h"
#include "ui/elements/element.h"

namespace vorn::workspace {

using command_palette::CommandPalette;
using launch_config_palette::LaunchConfigPalette;
using launch_config_save::LaunchConfigSaveModal;
using navigation_palette::NavigationPalette;
using palette::PaletteView;
using resource_center::ResourceCenterView;
using search::view::CommandSearchView;
using tips::TipsView;

// The name of the global action that saves every window's layout.
inline constexpr std::string_view kSaveAppAction = "workspace:save_app";

enum class TabDirection { Left, Right };

// The refer-a-friend modal and the toast stack its body posts to, drawn together.
struct ReferralModal {
  vuvodo::ViewHandle<modal::Modal<ReferralView>> modal;
  vuvodo::ViewHandle<toast_stack::ToastStack> toast_stack;
};

// Welcome tips: closed, open, or gone for the rest of the workspace's life.
enum class WelcomeTipsState { Closed = 0, Open = 1, Unavailable = 2 };

// The view that fills a window: its ordered tabs, exactly one active, each a pane group, and
// every panel, modal and overlay of the window.
class Workspace {
 public:
  using Event = int;
  using Action = WorkspaceAction;
  using Cx = vuvodo::ViewContext<Workspace>;

  static Workspace create(WorkspaceArgs args, Cx& cx);
  Workspace(Workspace&&) = default;
  Workspace& operator=(Workspace&&) = default;

  static std::string_view ui_name() { return "Workspace"; }
  vuvodo::ElementBox render(const vuvodo::AppContext& cx) const;
  vuvodo::Context keymap_context(const vuvodo::AppContext& cx) const;
  void on_focus(Cx& cx);
  void handle_action(const WorkspaceAction& action, Cx& cx);
  vuvodo::ActionAccessibilityContent<WorkspaceAction> action_accessibility_contents(
      const WorkspaceAction& action, Cx& cx);
  // A modal of the workspace asked to close.
  void handle_modal_action(modal::ModalAction action, Cx& cx);

  // Tabs.
  void add_tab_internal(Cx& cx);
  void add_tab_with_path_internal(std::optional<std::filesystem::path> directory,
                                  pane_group::PanesLayout layout,
                                  std::shared_ptr<const app_state::BlockLists> block_lists,
                                  std::optional<std::string> title, Cx& cx);
  void activate_tab(size_t index, Cx& cx);
  void activate_prev_tab(Cx& cx);
  void activate_next_tab(Cx& cx);
  void activate_last_tab(Cx& cx);
  void move_tab(size_t index, TabDirection direction, Cx& cx);
  void rename_tab(size_t index, Cx& cx);
  void handle_tab_rename_editor_event(const editor::EditorViewEvent& event, Cx& cx);
  void clear_tab_name(size_t index, Cx& cx);
  void toggle_tab_color(size_t index, theme::AnsiColorIdentifier color, Cx& cx);
  void close_tab(size_t index, Cx& cx);
  void close_other_tabs(size_t keep, Cx& cx);
  void close_tabs_direction(size_t index, TabDirection direction, Cx& cx);
  void focus_pane(vuvodo::EntityId pane_group, pane_group::PaneId pane, Cx& cx);
  void show_notification_error(vuvodo::EntityId pane_group,
                               const vuvodo::platform::NotificationSendError& error,
                               pane_group::PaneId pane, Cx& cx);
  void handle_split_pane_event(const vuvodo::ViewHandle<pane_group::PaneGroup>& group,
                               const pane_group::PaneGroupEvent& event, Cx& cx);

  // Panels.
  void clear_panel_state();
  void focus_active_tab(Cx& cx);
  void close_palette(Cx& cx);
  void toggle_palette(PaletteMode mode, Cx& cx);
  void open_palette(PaletteMode mode, Cx& cx);
  void open_command_palette(Cx& cx);
  void handle_palette_event(Cx& cx);
  void show_settings_modal(Cx& cx);
  void show_settings_modal_with_page(std::optional<std::string> page, Cx& cx);
  // Shows `message` over the workspace as an error toast.
  void show_error_toast(std::string message, Cx& cx);
  // Tells the user, in one toast, of the damaged files of theirs not told of yet.
  void tell_damaged_files(Cx& cx);
  void show_keyboard_settings(Cx& cx);
  void handle_settings_view_event(const SettingsModal::Event& event, Cx& cx);
  void show_theme_chooser(ThemeChooserMode mode, Cx& cx);
  void show_theme_chooser_for_active_theme(Cx& cx);
  void handle_theme_chooser_event(const ThemeChooser::Event& event, Cx& cx);
  bool should_keep_theme(bool is_dark) const;
  void revert_theme(Cx& cx);
  void restore_previous_workspace_state(Cx& cx);
  void handle_changelog_event(const ChangelogView::Event& event, Cx& cx);
  void handle_changelog_modal_event(Cx& cx);
  void handle_referral_modal_event(Cx& cx);
  void handle_reward_modal_event(Cx& cx);
  void handle_referral_theme_status_event(bool was_referred, Cx& cx);
  void toggle_welcome_tips_visiblity(Cx& cx);
  void handle_welcome_tips_event(const TipsView::Event& event, Cx& cx);
  void toggle_resource_center(Cx& cx);
  void show_command_search(Cx& cx);
  void handle_command_search_event(const CommandSearchView::Event& event, Cx& cx);
  void check_and_trigger_onboarding(Cx& cx);
  void trigger_onboarding(bool run_now, Cx& cx);
  void create_notebook(Cx& cx);
  void open_launch_config_save_modal(Cx& cx);
  void toggle_notifications(Cx& cx);
  void check_for_update(Cx& cx);
  void handle_update_check(const autoupdate::UpdateCheckResult& result, bool suppress, Cx& cx);
  void download_new_version(Cx& cx);
  void relaunch_for_update(Cx& cx);
  void send_feedback(Cx& cx);
  void change_cursor(vuvodo::Cursor cursor, Cx& cx);
  void increase_font_size();
  void decrease_font_size();
  void handle_settings_update(const settings::Settings& previous, const settings::Settings& next,
                              Cx& cx);
  void toggle_tab_right_click_menu(size_t index, vuvodo::Vector2F position, Cx& cx);
  void toggle_tab_bar_overflow_menu(Cx& cx);
  // After the tab list changed: the open right-click menu follows its tab to its new place, or
  // closes when the tab is gone.
  void follow_tab_right_click_menu_tab(Cx& cx);

  // What the renderer reads.
  const std::vector<TabData>& tabs() const { return tabs_; }
  size_t active_tab_index() const { return active_tab_index_; }
  const PanelState& panel_state() const { return panel_state_; }
  const std::optional<PanelState>& saved_panel_state() const { return saved_panel_state_; }
  bool tab_bar_overflow_menu_open() const { return tab_bar_overflow_menu_open_; }
  const std::optional<vuvodo::Vector2F>& tab_right_click_menu_position() const {
    return tab_right_click_menu_position_;
  }
  WelcomeTipsState welcome_tips_state() const { return welcome_tips_state_; }
  bool launch_config_save_modal_hidden() const { return launch_config_save_modal_hidden_; }
  const std::optional<bool>& pending_reward() const { return pending_reward_; }
  const std::optional<theme::ThemeKind>& theme_before_chooser() const {
    return theme_before_chooser_;
  }
  const WorkspaceMouseStates& mouse_states() const { return mouse_states_; }
  const vuvodo::ViewHandle<menu::Menu<WorkspaceAction>>& tab_bar_overflow_menu() const {
    return tab_bar_overflow_menu_;
  }
  const vuvodo::ViewHandle<menu::Menu<WorkspaceAction>>& tab_right_click_menu() const {
    return tab_right_click_menu_;
  }
  const vuvodo::ViewHandle<PaletteView>& palette() const { return palette_; }
  const vuvodo::ViewHandle<CommandPalette>& command_palette() const { return command_palette_; }
  const std::optional<vuvodo::ViewHandle<NavigationPalette>>& navigation_palette() const {
    return navigation_palette_;
  }
  const std::optional<vuvodo::ViewHandle<LaunchConfigPalette>>& launch_config_palette() const {
    return launch_config_palette_;
  }
  const std::optional<vuvodo::ViewHandle<modal::Modal<ChangelogView>>>& changelog_modal() const {
    return changelog_modal_;
  }
  const ReferralModal& referral_modal() const { return referral_modal_; }
  const vuvodo::ViewHandle<modal::Modal<RewardView>>& reward_modal() const { return reward_modal_; }
  const vuvodo::ViewHandle<TipsView>& tips_view() const { return tips_view_; }
  const vuvodo::ViewHandle<SettingsModal>& settings_modal() const { return settings_modal_; }
  const vuvodo::ViewHandle<ThemeChooser>& theme_chooser() const { return theme_chooser_; }
  const vuvodo::ViewHandle<ResourceCenterView>& resource_center() const { return resource_center_; }
  const vuvodo::ViewHandle<LaunchConfigSaveModal>& launch_config_save_modal() const {
    return launch_config_save_modal_;
  }
  const vuvodo::ViewHandle<notebook::NotebookView>& notebook() const { return notebook_; }
  const vuvodo::ViewHandle<CommandSearchView>& command_search() const { return command_search_; }
  const vuvodo::ViewHandle<editor::EditorView>& tab_rename_editor() const {
    return tab_rename_editor_;
  }
  const vuvodo::ModelHandle<tips::TipsCompleted>& tips_model() const {
    return resources_.tips_completed;
  }
  const autoupdate::Updater& updater() const { return *resources_.updater; }
  // The service's time, which the window's root view fetches when an update has a deadline.
  const std::shared_ptr<const server::ServerTime>& server_time() const { return server_time_; }
  void set_server_time(std::shared_ptr<const server::ServerTime> time, Cx& cx);

 private:
  struct Children;

  Workspace(GlobalResourceHandles resources, Children children);

  // The focused pane's session of the active tab, when there is one.
  const pane_group::SessionData* active_session(const vuvodo::AppContext& cx) const;
  std::optional<vuvodo::EntityId> active_input_id(const vuvodo::AppContext& cx) const;
  // Makes `index` the active tab: closes every panel and focuses the tab.
  void select_tab(size_t index, Cx& cx);
  // Removes the tab after its pane group reported its blocks deleted.
  void remove_tab(size_t index, Cx& cx);
  void close_window(Cx& cx);
  void handle_notification_failure(vuvodo::EntityId pane_group, pane_group::PaneId pane,
                                   vuvodo::platform::NotificationSendError error, Cx& cx);
  void show_reward(bool was_referred, Cx& cx);
  void save_app(Cx& cx);
  // Focuses a panel that has its own view; a stand-in leaves the keyboard where it is.
  template <typename V>
  void focus_panel(const vuvodo::ViewHandle<V>& panel, Cx& cx) {
    if constexpr (kViewLanded<V>) cx.focus(panel);
  }
  void set_tab_right_click_menu_items(size_t index, Cx& cx);
  // Shows the session database's saving problem, now and whenever it changes.
  void watch_saving_problem(Cx& cx);
  void show_saving_problem(const sqlite::SavingProblem& problem, Cx& cx);
  void record(telemetry::TelemetryEvent event, Cx& cx);
  // Valid tab positions only; a stale one is logged and refused.
  bool valid_tab_index(size_t index, std::string_view operation) const;

  GlobalResourceHandles resources_;
  std::vector<TabData> tabs_;
  size_t active_tab_index_ = 0;
  PanelState panel_state_;
  std::optional<PanelState> saved_panel_state_;

  vuvodo::ViewHandle<menu::Menu<WorkspaceAction>> tab_bar_overflow_menu_;
  vuvodo::ViewHandle<menu::Menu<WorkspaceAction>> tab_right_click_menu_;
  std::optional<vuvodo::Vector2F> tab_right_click_menu_position_;
  // The pane group of the tab the right-click menu was opened for.
  std::optional<vuvodo::EntityId> tab_right_click_menu_tab_;
  bool tab_bar_overflow_menu_open_ = false;
  vuvodo::ViewHandle<CommandPalette> command_palette_;
  std::optional<vuvodo::ViewHandle<NavigationPalette>> navigation_palette_;
  std::optional<vuvodo::ViewHandle<LaunchConfigPalette>> launch_config_palette_;
  vuvodo::ViewHandle<PaletteView> palette_;
  std::optional<vuvodo::ViewHandle<modal::Modal<ChangelogView>>> changelog_modal_;
  ReferralModal referral_modal_;
  vuvodo::ViewHandle<modal::Modal<RewardView>> reward_modal_;
  std::optional<bool> pending_reward_;
  vuvodo::ViewHandle<TipsView> tips_view_;
  WelcomeTipsState welcome_tips_state_ = WelcomeTipsState::Closed;
  vuvodo::ViewHandle<SettingsModal> settings_modal_;
  vuvodo::ViewHandle<ThemeChooser> theme_chooser_;
  std::optional<theme::ThemeKind> theme_before_chooser_;
  vuvodo::ViewHandle<ResourceCenterView> resource_center_;
  vuvodo::ViewHandle<LaunchConfigSaveModal> launch_config_save_modal_;
  bool launch_config_save_modal_hidden_ = true;
  vuvodo::ViewHandle<notebook::NotebookView> notebook_;
  vuvodo::ViewHandle<CommandSearchView> command_search_;
  vuvodo::ViewHandle<editor::EditorView> tab_rename_editor_;
  // Says why history is not being saved, until it is again or the user closes it.
  std::optional<vuvodo::ViewHandle<banner::Banner>> history_banner_;
  WorkspaceMouseStates mouse_states_;
  // The welcome text the last welcome command prints; it lives as long as the workspace.
  std::optional<terminal::BootstrapFile> welcome_file_;
  std::shared_ptr<const server::ServerTime> server_time_;
};

}  // namespace vorn::workspace
