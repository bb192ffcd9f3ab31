// The workspace's overlays: what opens each, which flags it sets, where the focus goes and how
// it closes; the update flow, font sizes, notifications and links.

#include <utility>

#include "app/config/assets/assets.h"
#include "app/config/channel_state.h"
#include "app/config/flag_states.h"
#include "app/onboarding/tips/tips_completed.h"
#include "app/services/autoupdate/bundle_updater.h"
#include "app/services/autoupdate/update_announcement.h"
#include "app/services/server/usage_event.h"
#include "app/services/telemetry/permissions_outcome.h"
#include "app/settings/settings_setters.h"
#include "app/workspace/app_menus/web_page_items.h"
#include "app/workspace/font_size_step.h"
#include "app/workspace/quake_mode/quake_mode_window.h"
#include "app/workspace/tab_menu_items.h"
#include "app/workspace/tab_menu_overflow_items.h"
#include "app/workspace/update_status_of.h"
#include "app/workspace/welcome_command.h"
#include "app/workspace/workspace.h"
#include "app/workspace/workspace_render.h"
#include "base/fatal.h"
#include "base/logging.h"
#include "ui/core/spawn.h"

namespace vorn::workspace {
namespace {

// trigger_onboarding looks this name up through Assets::get and gives up quietly when nothing is
// found under it.
constexpr std::string_view kWelcomeAsset = "onboarding/welcome_to_vorn.txt";

// The logger is fetched on the first call and held in a static, so the reference handed out stays
// good between calls.
spdlog::logger& workspace_panels_log() {
  static const auto logger = base::logger("vorn::workspace::view");
  return *logger;
}

// Settings reads lean on the float epsilon, as font sizes drift through JSON round trips.
bool differs(float a, float b) { return std::abs(a - b) > 1.1920929e-7f; }

}  // namespace

// Assigning a fresh PanelState puts every flag back to its default in one step, including flags
// added to the struct later. It neither moves the focus nor redraws, so callers pair it with
// focus_active_tab and notify. State kept outside the struct, such as welcome_tips_state_,
// saved_panel_state_ and the two menus' own members, survives it.
void Workspace::clear_panel_state() { panel_state_ = PanelState{}; }

// Hands the keyboard to the terminal of the focused pane, or to the pane group itself when that
// pane has no session or its session has no terminal view. It does not call notify; callers that
// changed what is drawn must do so.
void Workspace::focus_active_tab(Cx& cx) {
  // With no tabs the index 0 is already past the end, so the focus stays where it is.
  if (active_tab_index_ >= tabs_.size()) return;
  const auto& group = cx.view(tabs_[active_tab_index_].pane_group);
  const auto& sessions = group.sessions();
  if (auto found = sessions.find(group.focused_pane());
      found != sessions.end() && found->second.terminal_view) {
    cx.update_view(
        *found->second.terminal_view,
        [](terminal::TerminalView& view, terminal::TerminalView::Cx& vcx) { view.focus(vcx); });
  } else {
    cx.focus(tabs_[active_tab_index_].pane_group);
  }
}

// Returns null when there is no active tab, when the focused pane has no session, or when that
// session has no terminal view. A non-null result therefore lets callers dereference terminal_view
// unchecked. The pointer leads into the pane group's session map, so look it up again after
// anything that may change the sessions.
const pane_group::SessionData* Workspace::active_session(const vuvodo::AppContext& cx) const {
  if (active_tab_index_ >= tabs_.size()) return nullptr;
  const auto& group = cx.view(tabs_[active_tab_index_].pane_group);
  auto found = group.sessions().find(group.focused_pane());
  if (found == group.sessions().end() || !found->second.terminal_view) return nullptr;
  return &found->second;
}

// Empty in the same cases in which active_session returns null; the tips targets are built with
// that empty id rather than being skipped.
std::optional<vuvodo::EntityId> Workspace::active_input_id(const vuvodo::AppContext& cx) const {
  const pane_group::SessionData* session = active_session(cx);
  if (session == nullptr) return std::nullopt;
  return cx.view(*session->terminal_view).command_input().id();
}

// Closes in one of two ways. With no other panel open the whole panel state is reset and the
// active pane gets the keyboard. Otherwise only the palette's flag drops, and the focus goes back
// to the view that toggle_palette stored in the binding source. Not every path redraws, so callers
// call notify themselves.
void Workspace::close_palette(Cx& cx) {
  panel_state_.palette_open = false;
  if (!panel_state_.others_open()) {
    clear_panel_state();
    focus_active_tab(cx);
    return;
  }
  // A panel beside the palette stays open: the keyboard goes back where it was when the palette
  // opened, unless the chosen row has already put it somewhere else.
  if (!cx.app().check_view_or_child_focused(cx.window_id(), palette_.id())) return;
  // The stored view is used only if it belongs to this window and the window still holds it; a
  // view closed while the palette was up fails the lookup, and the active tab gets the focus
  // instead.
  const auto source = cx.model(cx.view(command_palette_).binding_source).source_view;
  const auto window = cx.app().windows.find(cx.window_id());
  if (source && source->first == cx.window_id() && window != cx.app().windows.end() &&
      window->second.views.contains(source->second)) {
    // Only ids were stored, not a typed handle, so the focus change is queued directly as an
    // effect instead of going through cx.focus.
    cx.app().effects.push_back(vuvodo::effect::Focus{source->first, source->second});
  } else {
    focus_active_tab(cx);
  }
}

// Asking for the mode already showing closes the palette; asking for another mode swaps the
// content and leaves it open. For example, Command followed by Navigation switches, and a second
// Navigation closes. The request is ignored while a panel that blocks the palette is open.
void Workspace::toggle_palette(PaletteMode mode, Cx& cx) {
  if (panel_state_.blocks_palette()) return;
  if (panel_state_.palette_open && cx.view(palette_).active_mode() == mode) {
    close_palette(cx);
    cx.notify();
    return;
  }
  // Switching modes keeps the sources of the first opening: the focus is in the palette now.
  if (!panel_state_.palette_open) {
    const auto window = cx.app().windows.find(cx.window_id());
    if (window == cx.app().windows.end())
      base::fatal("Just retrieved the window_id from the context.");
    // Read before open_palette moves the focus into the palette, since afterwards the window would
    // report the palette's own view.
    const std::optional<vuvodo::EntityId> focused = window->second.focused_view;
    const vuvodo::WindowId window_id = cx.window_id();
    cx.update_model(cx.view(command_palette_).binding_source,
                    [&](command_palette::BindingSource& source, auto& mcx) {
                      // Cleared first, so that an opening with nothing focused does not inherit
                      // the source of an earlier one and send the focus there on closing.
                      source.source_view.reset();
                      if (focused) source.source_view = std::pair{window_id, *focused};
                      mcx.notify();
                    });
    if (navigation_palette_ && active_tab_index_ < tabs_.size()) {
      const auto& group = tabs_[active_tab_index_].pane_group;
      const pane_group::PaneId pane = cx.view(group).focused_pane();
      // The navigation palette learns its current session only when the focused pane really has
      // one; otherwise its previous values stay as they were.
      if (cx.view(group).sessions().contains(pane)) {
        cx.update_view(*navigation_palette_, [&](NavigationPalette& palette, auto&) {
          palette.current_session = pane.value;
        });
        cx.update_model(
            cx.view(*navigation_palette_).session_source,
            [&](session_management::SessionSource& source, auto& mcx) {
              source.focused = std::tuple{pane.value, group.id().value, window_id.value};
              mcx.notify();
            });
      }
    }
  }
  open_palette(mode, cx);
}

// Shows the given mode without asking whether it is already showing, which is toggle_palette's
// part. The Command mode branches off early because it also counts towards the tips.
void Workspace::open_palette(PaletteMode mode, Cx& cx) {
  if (mode == PaletteMode::Command) {
    panel_state_.palette_open = true;
    open_command_palette(cx);
    return;
  }
  // This return comes before the flag is set, so the palette is not marked open when there is no
  // navigation list to put in it.
  if (mode == PaletteMode::Navigation && !navigation_palette_) return;
  panel_state_.palette_open = true;
  cx.update_view(palette_, [&](PaletteView& palette, PaletteView::Cx& pcx) {
    palette.clear_editor(pcx);
    palette.set_child_palette(mode, pcx);
  });
  if (mode == PaletteMode::LaunchConfig && launch_config_palette_) {
    cx.update_view(*launch_config_palette_, [](LaunchConfigPalette& palette, auto& lcx) {
      // The empty text matches the editor cleared just above, so the list is rebuilt without the
      // query of an earlier opening.
      palette.update_items_from_editor_text("", lcx);
      lcx.notify();
    });
  }
  if (mode == PaletteMode::Navigation || launch_config_palette_) {
    focus_panel(palette_, cx);
    cx.notify();
  }
  record(telemetry::events::OpenPalette{mode, "Keybinding"}, cx);
}

// Expects palette_open to be set already, as open_palette does before calling it; here the content
// is swapped, the focus moved and the tip for the command palette marked as used.
void Workspace::open_command_palette(Cx& cx) {
  cx.update_view(palette_, [](PaletteView& palette, PaletteView::Cx& pcx) {
    palette.clear_editor(pcx);
    palette.set_child_palette(PaletteMode::Command, pcx);
  });
  focus_panel(palette_, cx);
  cx.notify();
  record(telemetry::events::OpenPalette{PaletteMode::Command, "Keybinding"}, cx);
  tips::mark_feature_used(cx.app(), resources_.tips_completed,
                          tips::Tip::action(tips::TipAction::CommandPalette));
}

void Workspace::handle_palette_event(Cx& cx) {
  close_palette(cx);
  cx.notify();
}

void Workspace::show_settings_modal(Cx& cx) { show_settings_modal_with_page(std::nullopt, cx); }

// Leaves the other panel flags alone, so whatever was open beside the modal stays marked open
// until handle_settings_view_event clears them together. Without a page, the modal's own open
// decides what is shown.
void Workspace::show_settings_modal_with_page(std::optional<std::string> page, Cx& cx) {
  tab_bar_overflow_menu_open_ = false;
  cx.notify();
  panel_state_.settings_modal_open = true;
  // The window first, so that a page which focuses a field of its own as it opens keeps it.
  focus_panel(settings_modal_, cx);
  cx.update_view(settings_modal_, [&](SettingsModal& modal, SettingsModal::Cx& mcx) {
    modal.open(std::move(page), mcx);
  });
}

void Workspace::show_keyboard_settings(Cx& cx) {
  show_settings_modal_with_page("Keyboard shortcuts", cx);
}

// A request to check for updates keeps the modal open, and handle_update_check later refreshes its
// page with the outcome. The other events close the modal and reset every panel flag with it.
void Workspace::handle_settings_view_event(const SettingsModal::Event& event, Cx& cx) {
  if (std::holds_alternative<SettingsModal::CheckForUpdate>(event)) {
    check_for_update(cx);
    return;
  }
  clear_panel_state();
  focus_active_tab(cx);
  cx.notify();
}

void Workspace::show_theme_chooser_for_active_theme(Cx& cx) {
  // The snapshot stays in a local because `settings` refers into it; reading through a temporary
  // would leave the reference dangling.
  const auto snapshot = resources_.settings.receiver.read();
  const settings::Settings& settings = *snapshot;
  ThemeChooserMode mode = ThemeChooserMode::SystemAgnostic;
  // Separate system themes make the choice depend on the current appearance: in dark mode the
  // chooser edits the dark theme, in light mode the light one. Without them there is a single
  // theme and the mode is SystemAgnostic.
  if (settings.selected_system_themes) {
    mode = settings.system_theme == settings::SystemTheme::Dark ? ThemeChooserMode::SystemDark
                                                                : ThemeChooserMode::SystemLight;
  }
  show_theme_chooser(mode, cx);
}

// Opens the chooser in place of the settings modal and remembers two things for later: the panels
// to bring back, and the theme to return to if the choice is not kept.
void Workspace::show_theme_chooser(ThemeChooserMode mode, Cx& cx) {
  const auto snapshot = resources_.settings.receiver.read();
  const settings::Settings& settings = *snapshot;
  tab_bar_overflow_menu_open_ = false;
  cx.notify();
  // The palette's flag drops before the copy below is taken, so leaving the chooser does not bring
  // the palette back.
  panel_state_.palette_open = false;
  // Copied while settings_modal_open still has its old value. If the chooser was reached from the
  // settings, the copy holds true there and closing the chooser shows the modal again; copying
  // after the next line would lose that.
  saved_panel_state_ = panel_state_;
  panel_state_.settings_modal_open = false;
  panel_state_.theme_chooser_open = true;
  // Noted before select_theme runs, so that revert_theme has the theme in force before the chooser
  // touched the selection.
  theme_before_chooser_ = settings.theme_kind;
  cx.update_view(theme_chooser_, [&](ThemeChooser& chooser, ThemeChooser::Cx& ccx) {
    chooser.record_open_theme(ccx);
    chooser.select_theme(ThemeChooser::into_theme_kind(mode, settings), ccx);
    chooser.mode = mode;
  });
  cx.focus(theme_chooser_);
  cx.notify();
}

// True when the theme just saved is the one the system appearance currently calls for. With system
// themes selected and a dark system, is_dark true gives true and false gives false. Without system
// themes the answer is false either way, which is why the caller tests SystemAgnostic first.
bool Workspace::should_keep_theme(bool is_dark) const {
  const auto snapshot = resources_.settings.receiver.read();
  const settings::Settings& settings = *snapshot;
  return settings.selected_system_themes.has_value() &&
         (settings.system_theme == settings::SystemTheme::Dark) == is_dark;
}

// Selected keeps the chooser open and takes the focus back to it. Closed undoes the preview. Saved
// keeps the theme on screen only if it applies now: saving the light theme while the system is
// dark reverts the display to the theme from before, as the saved one is not the one in use.
void Workspace::handle_theme_chooser_event(const ThemeChooser::Event& event, Cx& cx) {
  auto accept = [&] {
    // The restore below replaces the whole panel state, but returns at once when nothing was
    // saved; clearing the flag here closes the chooser in that case too.
    panel_state_.theme_chooser_open = false;
    // Forgetting the old theme is what makes the new one stay: a later revert_theme finds nothing
    // to put back.
    theme_before_chooser_.reset();
    cx.notify();
    restore_previous_workspace_state(cx);
  };
  if (std::holds_alternative<ThemeChooser::Selected>(event)) {
    cx.focus(theme_chooser_);
    cx.notify();
  } else if (std::holds_alternative<ThemeChooser::Closed>(event)) {
    revert_theme(cx);
    restore_previous_workspace_state(cx);
  } else {
    const ThemeChooserMode mode = std::get<ThemeChooser::Saved>(event).mode;
    if (mode == ThemeChooserMode::SystemAgnostic ||
        should_keep_theme(mode == ThemeChooserMode::SystemDark)) {
      accept();
    } else {
      revert_theme(cx);
      restore_previous_workspace_state(cx);
    }
  }
}

// Closes the chooser and sends the remembered theme, if any, back through the settings. The memory
// is emptied afterwards, so a second call changes no theme.
void Workspace::revert_theme(Cx& cx) {
  panel_state_.theme_chooser_open = false;
  if (theme_before_chooser_) {
    settings::set_theme(resources_.settings.sender, *theme_before_chooser_);
    theme_before_chooser_.reset();
  }
  cx.notify();
}

// Puts back the panels copied by show_theme_chooser and gives the focus to the first one open, in
// the order chooser, settings, resource center. With none of them open the workspace itself takes
// it.
void Workspace::restore_previous_workspace_state(Cx& cx) {
  if (!saved_panel_state_) return;
  panel_state_ = *saved_panel_state_;
  // The copy is used once; a further call returns at the top instead of reviving panels closed
  // since.
  saved_panel_state_.reset();
  if (panel_state_.theme_chooser_open) {
    cx.focus(theme_chooser_);
    cx.notify();
  } else if (panel_state_.settings_modal_open) {
    focus_panel(settings_modal_, cx);
  } else if (panel_state_.resource_center_open) {
    cx.focus(resource_center_);
  } else {
    cx.focus_self();
  }
  // The copy may have been taken during a tab rename. That rename is dropped rather than resumed,
  // and its editor emptied together with its undo history, so the next rename does not start with
  // stale text.
  panel_state_.renaming_tab = false;
  cx.update_view(tab_rename_editor_, [](editor::EditorView& editor, editor::EditorView::Cx& ecx) {
    editor.clear_buffer_and_reset_undo(ecx);
  });
}

// Decides between what's new and a waiting reward once the changelog request has its answer. A
// request by the user opens the modal even without content or after an earlier showing; otherwise
// it needs content, an ordinary window and a release tag not yet marked as shown.
void Workspace::handle_changelog_event(const ChangelogView::Event& event, Cx& cx) {
  if (!changelog_modal_) return;
  const bool user_request = event.request == ChangelogRequestType::User;
  // The hotkey window comes and goes with a key: what's new waits for an ordinary window.
  const bool in_hotkey_window = quake_mode::quake_mode_window_id() == cx.window_id();
  if (user_request || (event.available && !in_hotkey_window &&
                       !settings::has_changelog_been_shown(*resources_.user_defaults,
                                                           channel::ChannelState::release_tag()))) {
    panel_state_.changelog_modal_open = true;
    // Marked on opening rather than on closing, so the same release does not open the modal by
    // itself again, even if the app ends while it is up.
    settings::mark_changelog_shown(*resources_.user_defaults, channel::ChannelState::release_tag());
    cx.notify();
    cx.focus(*changelog_modal_);
  } else if (pending_reward_) {
    // No changelog modal came up, so a reward held back while it was loading can be shown now.
    show_reward(*pending_reward_, cx);
  }
}

// A reward that arrived while the changelog was up takes its place directly. The focus then goes
// to the reward modal, and the general reset waits for handle_reward_modal_event.
void Workspace::handle_changelog_modal_event(Cx& cx) {
  panel_state_.changelog_modal_open = false;
  if (pending_reward_) {
    show_reward(*pending_reward_, cx);
    return;
  }
  clear_panel_state();
  focus_active_tab(cx);
  cx.notify();
}

void Workspace::handle_referral_modal_event(Cx& cx) {
  // Toasts left in the modal's stack would otherwise still be there when it is opened again.
  cx.update_view(
      referral_modal_.toast_stack,
      [](toast_stack::ToastStack& stack, vuvodo::ViewContext<toast_stack::ToastStack>& scx) {
        stack.clear_toasts(scx);
      });
  clear_panel_state();
  focus_active_tab(cx);
  cx.notify();
}

void Workspace::handle_reward_modal_event(Cx& cx) {
  clear_panel_state();
  focus_active_tab(cx);
  cx.notify();
}

// Shows the reward at once unless the changelog is open or may still open, in which case it waits
// in pending_reward_. handle_changelog_event or handle_changelog_modal_event picks it up from
// there.
void Workspace::handle_referral_theme_status_event(bool was_referred, Cx& cx) {
  const bool changelog_loading =
      changelog_modal_ &&
      cx.view(cx.view(*changelog_modal_).child()).changelog_state() == ChangelogState::Fetching;
  if (panel_state_.changelog_modal_open || changelog_loading) {
    // The optional's presence means that a reward waits, and its value says which kind. A stored
    // false is still pending, so readers must test the optional and not the bool inside it.
    pending_reward_ = was_referred;
    return;
  }
  show_reward(was_referred, cx);
}

void Workspace::show_reward(bool was_referred, Cx& cx) {
  cx.update_view(cx.view(reward_modal_).child(), [was_referred](RewardView& view, auto& rcx) {
    view.earned_by_being_referred = was_referred;
    rcx.notify();
  });
  cx.focus(reward_modal_);
  // Callers pass *pending_reward_ by value, so emptying it here does not disturb was_referred; it
  // keeps the same reward from being shown twice.
  pending_reward_.reset();
  panel_state_.reward_modal_open = true;
  cx.notify();
}

// The action carries no hint of which modal sent it, so the open flag decides. With none of the
// three flags set, nothing happens.
void Workspace::handle_modal_action(modal::ModalAction, Cx& cx) {
  // One modal is open at a time; its close reaches the workspace up the responder chain.
  if (panel_state_.changelog_modal_open) {
    handle_changelog_modal_event(cx);
  } else if (panel_state_.referral_modal_open) {
    handle_referral_modal_event(cx);
  } else if (panel_state_.reward_modal_open) {
    handle_reward_modal_event(cx);
  }
}

void Workspace::toggle_welcome_tips_visiblity(Cx& cx) {
  // Unavailable is left as it is, so once the tips are dismissed this toggle no longer opens them
  // and merely returns the focus to the active tab.
  if (welcome_tips_state_ != WelcomeTipsState::Unavailable) {
    welcome_tips_state_ = welcome_tips_state_ == WelcomeTipsState::Open ? WelcomeTipsState::Closed
                                                                        : WelcomeTipsState::Open;
    if (welcome_tips_state_ == WelcomeTipsState::Open) {
      // The target is refreshed at each opening, since the active tab or pane may have changed
      // since the last one.
      const tips::TipsActionTarget target{cx.window_id(), active_input_id(cx)};
      cx.update_view(tips_view_,
                     [&](TipsView& tips, TipsView::Cx&) { tips.set_action_target(target); });
      record(telemetry::events::OpenWelcomeTips{}, cx);
    }
  }
  // A hidden checklist must not keep the keyboard from the pane the user came from.
  if (welcome_tips_state_ == WelcomeTipsState::Open) {
    cx.focus(tips_view_);
  } else {
    focus_active_tab(cx);
  }
  cx.notify();
}

// Dismissing marks the tips as skipped and makes them Unavailable, which the toggle cannot undo.
// Any other event merely closes the list, and the guard stops such an event from turning
// Unavailable back into Closed.
void Workspace::handle_welcome_tips_event(const TipsView::Event& event, Cx& cx) {
  if (std::holds_alternative<TipsView::Dismiss>(event)) {
    tips::skip_tips(cx.app(), resources_.tips_completed);
    welcome_tips_state_ = WelcomeTipsState::Unavailable;
  } else if (welcome_tips_state_ != WelcomeTipsState::Unavailable) {
    welcome_tips_state_ = WelcomeTipsState::Closed;
  }
  focus_active_tab(cx);
  cx.notify();
}

void Workspace::toggle_resource_center(Cx& cx) {
  // A panel that is not drawn must not take the keyboard focus from the shell.
  if (!tips::resource_center_in_use(*resources_.settings.receiver.read())) return;
  panel_state_.resource_center_open = !panel_state_.resource_center_open;
  if (panel_state_.resource_center_open) {
    const tips::TipsActionTarget target{cx.window_id(), active_input_id(cx)};
    cx.update_view(resource_center_, [&](ResourceCenterView& center, auto& rcx) {
      center.set_action_target(target, rcx);
    });
    focus_panel(resource_center_, cx);
  } else {
    focus_active_tab(cx);
  }
  cx.notify();
}

// Needs a session id and a history from the active input. Both are gathered before the flag is
// set, so a failed attempt logs an error and leaves the panels and the focus untouched.
void Workspace::show_command_search(Cx& cx) {
  const pane_group::SessionData* session = active_session(cx);
  std::optional<terminal::SessionId> session_id;
  std::optional<vuvodo::ModelHandle<terminal::History>> history;
  if (session != nullptr) {
    const auto& input = cx.view(cx.view(*session->terminal_view).command_input());
    if (input.active_session) session_id = input.active_session->session_id;
    history = input.history;
  }
  if (!session_id || !history) {
    workspace_panels_log().error("Command search keybinding triggered but no session is active!");
    return;
  }
  panel_state_.command_search_open = true;
  cx.update_view(command_search_, [&](CommandSearchView& search, CommandSearchView::Cx& scx) {
    search.load(*session_id, *history, scx);
  });
  cx.notify();
  cx.focus(command_search_);
}

// Accept only places the chosen command in the input, whereas Execute places it and tries to run
// it. With a live session, every event ends with the focus in the input box.
void Workspace::handle_command_search_event(const CommandSearchView::Event& event, Cx& cx) {
  namespace se = search::search_event;
  const pane_group::SessionData* session = active_session(cx);
  if (session == nullptr) {
    // The search opens only over a live session; one that ended meanwhile just closes it.
    panel_state_.command_search_open = false;
    cx.notify();
    return;
  }
  const auto input = cx.view(*session->terminal_view).command_input();
  cx.update_view(input,
                 [&](terminal::input::Input& command_input, terminal::input::Input::Cx& icx) {
                   if (const auto* accepted = std::get_if<se::Accept>(&event)) {
                     command_input.user_replace_editor_text(accepted->command, icx);
                   } else if (const auto* run = std::get_if<se::Execute>(&event)) {
                     command_input.user_replace_editor_text(run->command, icx);
                     command_input.try_execute_command(run->command, icx);
                   }
                   command_input.focus_input_box(icx);
                 });
  if (std::holds_alternative<se::Close>(event)) {
    panel_state_.command_search_open = false;
    cx.notify();
  }
}

void Workspace::check_and_trigger_onboarding(Cx& cx) {
  const std::optional<server::User> user = resources_.server_api->user();
  // A user that is not known yet counts like one already onboarded: nothing is started.
  if (!user || user->is_onboarded) return;
  if (features::is_enabled(features::FeatureFlag::WelcomeBlock) ||
      resources_.settings.receiver.read()->onboarding_features_enabled) {
    // Passing false leaves the welcome command pending in the input instead of running it.
    trigger_onboarding(false, cx);
  }
}

// Writes the welcome text to a file and hands the active session a command that names it. Each
// failure before the file exists returns early, leaving welcome_file_ and the input as they were.
void Workspace::trigger_onboarding(bool run_now, Cx& cx) {
  const pane_group::SessionData* session = active_session(cx);
  if (session == nullptr) return;
  // The embedded text goes through a private file of ours: no install path, and nothing the
  // session could not quote, ever reaches the shell's command line.
  const std::optional<std::string_view> text = Assets::get(kWelcomeAsset);
  if (!text) return;
  auto file = terminal::BootstrapFile::create(resources_.bootstrap_directory, ".tmp", *text);
  if (!file) {
    workspace_panels_log().warn("Could not write the welcome text: {}", file.error().to_string());
    return;
  }
  const std::string command = welcome_command(file->path());
  // The command still needs this file after the method returns, so the file object moves into a
  // member instead of ending with the local. The path was read above, before the move.
  welcome_file_ = std::move(*file);
  const auto input = cx.view(*session->terminal_view).command_input();
  cx.update_view(input,
                 [&](terminal::input::Input& command_input, terminal::input::Input::Cx& icx) {
                   command_input.set_pending_command(command, icx);
                   if (run_now) command_input.execute_pending_command(icx);
                 });
}

void Workspace::create_notebook(Cx& cx) {
  // Unlike the methods that return quietly without an active tab, at() throws std::out_of_range
  // here, so the caller must make sure there is one.
  const auto& group = tabs_.at(active_tab_index_).pane_group;
  cx.update_view(group, [](pane_group::PaneGroup& pane_group, pane_group::PaneGroup::Cx& gcx) {
    pane_group.create_notebook_for_active_session(gcx);
  });
  // Looked up after the pane group has been updated, so the session pointer does not outlive a
  // change to the map it points into.
  if (const pane_group::SessionData* session = active_session(cx)) {
    const auto input = cx.view(*session->terminal_view).command_input();
    cx.update_view(notebook_, [&](notebook::NotebookView& notebook, auto&) {
      // downgrade() gives the notebook a weak handle, so holding the target does not keep the
      // input alive once its pane is gone.
      notebook.set_target_input(
          std::make_unique<notebook::ViewCommandTarget<terminal::input::Input>>(input.downgrade()));
    });
  }
  cx.notify();
}

void Workspace::open_launch_config_save_modal(Cx& cx) {
  // The palette must close first: close_palette may reset every panel flag and focus the pane,
  // which would undo the flag and the focus set below.
  close_palette(cx);
  cx.notify();
  cx.update_view(launch_config_save_modal_,
                 [](LaunchConfigSaveModal& modal, LaunchConfigSaveModal::Cx& mcx) {
                   modal.prepare_to_open(mcx);
                 });
  launch_config_save_modal_hidden_ = false;
  panel_state_.launch_config_save_modal_open = true;
  cx.focus(launch_config_save_modal_);
  cx.notify();
}

void Workspace::toggle_notifications(Cx& cx) {
  // Worked on as a copy, so the fields other than the mode are written back unchanged.
  settings::NotificationsSettings notifications =
      resources_.settings.receiver.read()->notifications;
  using settings::NotificationsMode;
  // Enabled and Disabled simply swap. Unset and Dismissed both lead to Enabled and ask the system
  // for permission on the way, which a plain Disabled to Enabled switch does not repeat.
  switch (notifications.mode) {
    case NotificationsMode::Enabled:
      notifications.mode = NotificationsMode::Disabled;
      break;
    case NotificationsMode::Disabled:
      notifications.mode = NotificationsMode::Enabled;
      break;
    case NotificationsMode::Unset:
    case NotificationsMode::Dismissed:
      // The answer comes later through the callback, which only records it; the mode below becomes
      // Enabled without waiting for it.
      cx.request_desktop_notification_permissions(
          [](Workspace& self, vuvodo::platform::RequestPermissionsOutcome outcome, Cx& cx) {
            self.record(telemetry::permissions_outcome_event(outcome, workspace_panels_log()), cx);
          });
      record(telemetry::events::NotificationPermissionsRequested{"Settings", std::nullopt}, cx);
      notifications.mode = NotificationsMode::Enabled;
      break;
  }
  settings::set_notifications_and_write_to_user_defaults(resources_.settings.sender,
                                                         *resources_.user_defaults, notifications);
}

void Workspace::check_for_update(Cx& cx) {
  // The updater handle is captured by value, so the check does not reach into the workspace; the
  // second callback gets the workspace handed to it along with the result.
  cx.spawn([updater = resources_.updater] { return updater->check_for_update(); },
           [](Workspace& self, autoupdate::UpdateCheckResult result, Cx& cx) {
             self.handle_update_check(result, false, cx);
           });
}

// The announcement, the record of a missing authorization and the refresh of the settings page
// happen whether the check succeeded or failed. Only the last step looks at the result itself.
void Workspace::handle_update_check(const autoupdate::UpdateCheckResult& result, bool suppress,
                                    Cx& cx) {
  if (auto content = autoupdate::accessibility_content(result, suppress)) {
    cx.app().announce_action(std::move(*content));
  }
  if (resources_.updater->get_update_state() ==
      autoupdate::AutoupdateState::AvailableButNotAuthorized) {
    record(telemetry::events::UnableToUpdateToNewVersion{}, cx);
  }
  cx.update_view(settings_modal_, [](SettingsModal& modal, SettingsModal::Cx& mcx) {
    modal.refresh_current_page(mcx);
  });
  // The error case comes first because result->installed may be read only when the result holds a
  // value.
  if (!result) {
    workspace_panels_log().warn("Error checking for update {}", result.error().to_string());
  } else if (result->installed) {
    cx.notify();
  } else {
    workspace_panels_log().info("No update available");
  }
}

void Workspace::download_new_version(Cx& cx) {
  // Without a download address, or when opening it fails, the menu still closes; a failure to open
  // is also logged.
  if (std::optional<std::string> url = autoupdate::manual_download_url(*resources_.updater)) {
    if (auto opened = cx.app().platform->open_url(*url); !opened) {
      workspace_panels_log().warn("Could not open the release download: {}",
                                  opened.error().to_string());
    }
  }
  tab_bar_overflow_menu_open_ = false;
  cx.notify();
}

void Workspace::relaunch_for_update(Cx& cx) {
  resources_.updater->relaunch_for_update();
  tab_bar_overflow_menu_open_ = false;
  cx.notify();
}

void Workspace::send_feedback(Cx& cx) {
  std::optional<std::string> email;
  // An empty address is treated like no user at all, so the form receives no email rather than a
  // blank one.
  if (std::optional<server::User> user = resources_.server_api->user();
      user && !user->metadata.email.empty()) {
    email = user->metadata.email;
  }
  if (auto opened = cx.app().platform->open_url(app_menus::feedback_form_url(email)); !opened) {
    workspace_panels_log().warn("Could not open the feedback form: {}", opened.error().to_string());
  }
}

void Workspace::change_cursor(vuvodo::Cursor cursor, Cx& cx) {
  cx.app().platform->set_cursor_shape(cursor);
  cx.notify();
}

// Only the setting changes here; the panes are resized by handle_settings_update once it is given
// the old and new values.
void Workspace::increase_font_size() {
  settings::set_new_font_size_and_write_to_user_defaults(
      resources_.settings.sender, *resources_.user_defaults,
      stepped_font_size(resources_.settings.receiver.read()->font_size, 1.0f));
}

void Workspace::decrease_font_size() {
  settings::set_new_font_size_and_write_to_user_defaults(
      resources_.settings.sender, *resources_.user_defaults,
      stepped_font_size(resources_.settings.receiver.read()->font_size, -1.0f));
}

// Only a change in font size or line height resizes the terminals, and then in every tab, so a
// hidden tab already fits when it is shown. Going from 13 to 14 resizes; a change of theme alone
// just redraws.
void Workspace::handle_settings_update(const settings::Settings& previous,
                                       const settings::Settings& next, Cx& cx) {
  if (differs(previous.font_size, next.font_size) ||
      differs(previous.line_height_ratio, next.line_height_ratio)) {
    for (const TabData& tab : tabs_) {
      cx.update_view(tab.pane_group,
                     [](pane_group::PaneGroup& group, pane_group::PaneGroup::Cx& gcx) {
                       group.resize_from_font_change(gcx);
                     });
    }
  }
  cx.notify();
}

// The index must be below tabs_.size(), which both callers check, as it is not tested here. The
// rows carry this index, so they go stale when tabs move; follow_tab_right_click_menu_tab rebuilds
// them.
void Workspace::set_tab_right_click_menu_items(size_t index, Cx& cx) {
  const pane_group::PaneGroup& group = cx.view(tabs_[index].pane_group);
  auto items = tab_menu_items(TabMenuTab{.tab_index = index,
                                         .tab_count = tabs_.size(),
                                         .has_custom_title = group.custom_title().has_value(),
                                         .color = tabs_[index].color},
                              resources_.settings.receiver.read()->theme);
  // The menu draws its new rows, and its Enter chooses among them, from the next frame on.
  cx.update_view(tab_right_click_menu_, [&](menu::Menu<WorkspaceAction>& menu, auto& mcx) {
    menu.set_items(std::move(items));
    mcx.notify();
  });
}

// An open menu closes whatever the index, even if the click fell on another tab; a second click
// then opens it there. An index past the end opens nothing.
void Workspace::toggle_tab_right_click_menu(size_t index, vuvodo::Vector2F position, Cx& cx) {
  if (tab_right_click_menu_position_) {
    tab_right_click_menu_position_.reset();
    tab_right_click_menu_tab_.reset();
  } else if (index < tabs_.size()) {
    set_tab_right_click_menu_items(index, cx);
    // The menu hangs from the workspace's corner, which lies below whatever the window holds
    // above it (the menu strip).
    if (const std::optional<vuvodo::RectF> workspace =
            cx.element_position_by_id(kWorkspacePosition)) {
      // With the workspace starting at (0, 30), a click at (120, 45) in the window becomes (120,
      // 15). If the workspace's position is not known, the click's own coordinates are used.
      position = position - workspace->min;
    }
    tab_right_click_menu_position_ = position;
    // The pane group's id is kept rather than the index, since it still names the same tab after
    // others are moved or closed.
    tab_right_click_menu_tab_ = tabs_[index].pane_group.id();
    cx.focus(tab_right_click_menu_);
  }
  cx.notify();
}

// Keeps an open menu tied to its tab when the tab list changes. If tab 0 closes while the menu
// belongs to tab 2, the id is found at index 1 and the rows are rebuilt for 1. With the menu
// closed it does nothing.
void Workspace::follow_tab_right_click_menu_tab(Cx& cx) {
  if (!tab_right_click_menu_position_ || !tab_right_click_menu_tab_) return;
  for (size_t index = 0; index < tabs_.size(); ++index) {
    if (tabs_[index].pane_group.id() == *tab_right_click_menu_tab_) {
      // The tab moved: its rows name its new place.
      set_tab_right_click_menu_items(index, cx);
      return;
    }
  }
  // Its tab is gone: nothing in the menu may act on whichever tab took its place.
  tab_right_click_menu_position_.reset();
  tab_right_click_menu_tab_.reset();
  cx.update_view(tab_right_click_menu_, [](menu::Menu<WorkspaceAction>& menu, auto& mcx) {
    menu.set_items({});
    mcx.notify();
  });
  focus_active_tab(cx);
  cx.notify();
}

void Workspace::toggle_tab_bar_overflow_menu(Cx& cx) {
  if (tab_bar_overflow_menu_open_) {
    tab_bar_overflow_menu_open_ = false;
  } else {
    // The rows are built at each opening from the updater's status at that moment, so reopening
    // the menu picks up an update found in the meantime.
    auto items = tab_bar_overflow_menu_items(update_status_of(*resources_.updater));
    cx.update_view(tab_bar_overflow_menu_, [&](menu::Menu<WorkspaceAction>& menu, auto& mcx) {
      menu.set_items(std::move(items));
      mcx.notify();
    });
    tab_bar_overflow_menu_open_ = true;
    cx.focus(tab_bar_overflow_menu_);
  }
  cx.notify();
}

}  // namespace vorn::workspace
