// What one frame of the window is drawn from, read off the workspace.

#include "app/settings/user_config/config_paths.h"
#include "app/workspace/update_status_of.h"
#include "app/workspace/workspace.h"
#include "app/workspace/workspace_render.h"
#include "app/workspace/workspace_render_referral_modal.h"

namespace vorn::workspace {
namespace {

// Turns an open flag into the optional element the renderer expects: a closed view gives nullopt
// and its child element is not asked for.
template <typename V>
std::optional<vuvodo::ElementBox> shown_if(bool open, const vuvodo::ViewHandle<V>& view) {
  if (!open) return std::nullopt;
  return view.child_view();
}

}  // namespace

// Gathers this frame's state into one input and hands it to render_workspace(), changing nothing
// in the workspace itself.
vuvodo::ElementBox Workspace::render(const vuvodo::AppContext& cx) const {
  // The snapshot must live to the end of the method, since `settings` refers into it and is passed
  // on in the last line.
  const auto snapshot = resources_.settings.receiver.read();
  const settings::Settings& settings = *snapshot;
  const tips::TipsCompleted& tips = cx.model(resources_.tips_completed);
  WorkspaceRenderInput input;
  TabBarProps& bar = input.tab_bar;
  for (const TabData& tab : tabs_) {
    const pane_group::PaneGroup& group = cx.view(tab.pane_group);
    bar.tabs.push_back(TabBarTab{.title = group.shown_title(cx),
                                 .color = tab.color,
                                 .tab_mouse_state = tab.tab_mouse_state,
                                 .close_button_mouse_state = tab.close_button_mouse_state});
  }
  bar.active_tab_index = active_tab_index_;
  bar.tab_rename_in_progress = panel_state_.renaming_tab;
  bar.rename_editor = tab_rename_editor_;
  // Any state but Unavailable keeps the pill, so it stays in the bar while its checklist is open.
  bar.welcome_tips_hidden = welcome_tips_state_ == WelcomeTipsState::Unavailable;
  bar.tips_used = tips.welcome_tips_used();
  bar.getting_started_used = tips.getting_started_used();
  bar.tips_completed = tips.completed();
  bar.overflow_menu_open = tab_bar_overflow_menu_open_;
  bar.mouse_states = mouse_states_;
  if (history_banner_) input.history_banner = history_banner_->child_view();

  // at() throws when the active index is past the last tab, so a frame needs at least one tab.
  const pane_group::PaneGroup& active_group = cx.view(tabs_.at(active_tab_index_).pane_group);
  input.active_pane_group = tabs_.at(active_tab_index_).pane_group.child_view();
  // The notebook stands beside the panes while the session it was made for is still there.
  if (const std::optional<pane_group::PaneId>& pane = active_group.notebook_pane()) {
    // The notebook's pane may have closed since, in which case the lookup finds nothing and the
    // notebook stays out of the frame.
    const auto session = active_group.sessions().find(*pane);
    if (session != active_group.sessions().end() && session->second.has_notebook) {
      input.notebook = notebook_.child_view();
    }
  }
  input.theme_chooser = shown_if(panel_state_.theme_chooser_open, theme_chooser_);
  input.resource_center = shown_if(panel_state_.resource_center_open, resource_center_);
  input.update = update_status_of(*resources_.updater);
  if (server_time_) input.server_now = server_time_->current_time();
  if (tab_bar_overflow_menu_open_) input.overflow_menu = tab_bar_overflow_menu_.child_view();
  // The position doubles as the open flag: without one there is no menu to place.
  if (tab_right_click_menu_position_) {
    input.right_click_menu =
        TabRightClickMenu{tab_right_click_menu_.child_view(), *tab_right_click_menu_position_};
  }
  WorkspaceOverlays& overlays = input.overlays;
  overlays.command_search = shown_if(panel_state_.command_search_open, command_search_);
  overlays.welcome_tips = shown_if(welcome_tips_state_ == WelcomeTipsState::Open, tips_view_);
  // The modal itself is optional, so it is tested before the handle is dereferenced; its open flag
  // alone is not enough.
  if (changelog_modal_) {
    overlays.changelog_modal = shown_if(panel_state_.changelog_modal_open, *changelog_modal_);
  }
  overlays.palette = shown_if(panel_state_.palette_open, palette_);
  overlays.settings_modal = shown_if(panel_state_.settings_modal_open, settings_modal_);
  // The toast stack goes to one place per frame: inside the open referral modal, even when empty,
  // or else over the window once it holds a toast.
  if (panel_state_.referral_modal_open) {
    overlays.referral_modal = render_referral_modal(referral_modal_.modal.child_view(),
                                                    referral_modal_.toast_stack.child_view());
  } else if (!cx.view(referral_modal_.toast_stack).toasts().empty()) {
    overlays.toasts = referral_modal_.toast_stack.child_view();
  }
  overlays.reward_modal = shown_if(panel_state_.reward_modal_open, reward_modal_);
  // This flag says hidden where the others say open, hence the negation.
  overlays.launch_config_save_modal =
      shown_if(!launch_config_save_modal_hidden_, launch_config_save_modal_);
  input.themes_dir = user_config::CONFIG_PATHS().themes;
  return render_workspace(std::move(input), settings);
}

}  // namespace vorn::workspace
