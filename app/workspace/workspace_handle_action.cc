// One operation per workspace action; the tab actions then ask for the layout to be saved.

#include <fmt/format.h>

#include "app/settings/settings_setters.h"
#include "app/workspace/app_menus/web_page_items.h"
#include "app/workspace/font_size_step.h"
#include "app/workspace/workspace.h"
#include "base/logging.h"
#include "ui/core/action_registry.h"
#include "ui/ui_components/described_action.h"

namespace vorn::workspace {
namespace {

// A page that can't be opened is logged as a warning and goes no further, so the action that asked
// for it still completes normally.
void open_logging_failure(vuvodo::MutableAppContext& store, std::string_view url) {
  if (auto opened = store.platform->open_url(url); !opened) {
    base::logger("vorn::workspace::view")
        ->warn("Could not open a web page: {}", opened.error().to_string());
  }
}

}  // namespace

// Picks the branch by the action's type at compile time. The chain has no final else, so an action
// type without a branch compiles, does nothing and still reaches the save check at the end. A new
// action therefore needs its own branch here.
void Workspace::handle_action(const WorkspaceAction& action, Cx& cx) {
  // Read before the visit, so the branches for the active tab pass the index that was active when
  // the action arrived, whatever they change while running.
  const size_t active = active_tab_index_;
  std::visit(
      [&](const auto& value) {
        using A = std::decay_t<decltype(value)>;
        if constexpr (std::is_same_v<A, wa::ActivateTab>) {
          activate_tab(value.tab_index, cx);
        } else if constexpr (std::is_same_v<A, wa::ActivatePrevTab>) {
          activate_prev_tab(cx);
        } else if constexpr (std::is_same_v<A, wa::ActivateNextTab>) {
          activate_next_tab(cx);
        } else if constexpr (std::is_same_v<A, wa::ActivateLastTab>) {
          activate_last_tab(cx);
        } else if constexpr (std::is_same_v<A, wa::MoveActiveTabLeft>) {
          // The forms for the active tab share one method with the forms that carry an index. With
          // tab 2 active, this is the same call as MoveTabLeft with a tab_index of 2.
          move_tab(active, TabDirection::Left, cx);
        } else if constexpr (std::is_same_v<A, wa::MoveActiveTabRight>) {
          move_tab(active, TabDirection::Right, cx);
        } else if constexpr (std::is_same_v<A, wa::MoveTabLeft>) {
          move_tab(value.tab_index, TabDirection::Left, cx);
        } else if constexpr (std::is_same_v<A, wa::MoveTabRight>) {
          move_tab(value.tab_index, TabDirection::Right, cx);
        } else if constexpr (std::is_same_v<A, wa::RenameTab>) {
          rename_tab(value.tab_index, cx);
        } else if constexpr (std::is_same_v<A, wa::ResetTabName>) {
          clear_tab_name(value.tab_index, cx);
        } else if constexpr (std::is_same_v<A, wa::RenameActiveTab>) {
          rename_tab(active, cx);
        } else if constexpr (std::is_same_v<A, wa::ToggleTabRightClickMenu>) {
          toggle_tab_right_click_menu(value.tab_index, value.position, cx);
        } else if constexpr (std::is_same_v<A, wa::ToggleTabBarOverflowMenu>) {
          toggle_tab_bar_overflow_menu(cx);
        } else if constexpr (std::is_same_v<A, wa::ToggleWelcomeTips>) {
          toggle_welcome_tips_visiblity(cx);
        } else if constexpr (std::is_same_v<A, wa::CloseTab>) {
          close_tab(value.tab_index, cx);
        } else if constexpr (std::is_same_v<A, wa::CloseActiveTab>) {
          close_tab(active, cx);
        } else if constexpr (std::is_same_v<A, wa::CloseOtherTabs>) {
          close_other_tabs(value.tab_index, cx);
        } else if constexpr (std::is_same_v<A, wa::CloseNonActiveTabs>) {
          // The index passed is the tab the others are measured against, here the active one,
          // while CloseOtherTabs passes the tab named in the action.
          close_other_tabs(active, cx);
        } else if constexpr (std::is_same_v<A, wa::CloseTabsRight>) {
          close_tabs_direction(value.tab_index, TabDirection::Right, cx);
        } else if constexpr (std::is_same_v<A, wa::CloseTabsRightActiveTab>) {
          close_tabs_direction(active, TabDirection::Right, cx);
        } else if constexpr (std::is_same_v<A, wa::AddTab>) {
          add_tab_internal(cx);
          // This branch and ShowInviteModal are the two that notify here themselves; the other
          // branches make no such call of their own.
          cx.notify();
        } else if constexpr (std::is_same_v<A, wa::AutoupdateFailureLink>) {
          // The path is joined to the base address with no separator between them, so
          // `kDocumentationUrl` has to end in a slash for the link to work.
          open_logging_failure(cx.app(),
                               fmt::format("{}help/updating-vorn", app_menus::kDocumentationUrl));
        } else if constexpr (std::is_same_v<A, wa::RelaunchForUpdate>) {
          relaunch_for_update(cx);
        } else if constexpr (std::is_same_v<A, wa::CopyVersion>) {
          // The text to copy travels in the action, so what reaches the clipboard was settled when
          // the action was made, not when it is handled.
          cx.app().platform->write_to_clipboard(value.text);
        } else if constexpr (std::is_same_v<A, wa::DownloadNewVersion>) {
          download_new_version(cx);
        } else if constexpr (std::is_same_v<A, wa::ShowKeybindingSettings>) {
          show_keyboard_settings(cx);
        } else if constexpr (std::is_same_v<A, wa::ShowSettingsModal>) {
          show_settings_modal(cx);
        } else if constexpr (std::is_same_v<A, wa::ShowSettingsPage>) {
          show_settings_modal_with_page(value.page, cx);
        } else if constexpr (std::is_same_v<A, wa::ShowThemeChooser>) {
          show_theme_chooser(value.mode, cx);
        } else if constexpr (std::is_same_v<A, wa::ShowThemeChooserForActiveTheme>) {
          show_theme_chooser_for_active_theme(cx);
        } else if constexpr (std::is_same_v<A, wa::IncreaseFontSize>) {
          increase_font_size();
        } else if constexpr (std::is_same_v<A, wa::DecreaseFontSize>) {
          decrease_font_size();
        } else if constexpr (std::is_same_v<A, wa::ResetFontSize>) {
          // The setter takes both the settings sender and the user defaults, so the reset reaches
          // the running settings and the stored ones in one call. Autosuggestions and
          // accessibility verbosity below follow the same pattern.
          settings::set_new_font_size_and_write_to_user_defaults(
              resources_.settings.sender, *resources_.user_defaults, kDefaultFontSize);
        } else if constexpr (std::is_same_v<A, wa::ActivateTabByNumber>) {
          // Tab numbers count from one and indexes from zero, so number 8 activates index 7 and
          // number 1 activates index 0. Zero is mapped to index 0 as well, since subtracting one
          // from it would not give a valid index.
          activate_tab(value.number == 0 ? 0 : value.number - 1, cx);
        } else if constexpr (std::is_same_v<A, wa::TogglePalette>) {
          toggle_palette(value.mode, cx);
        } else if constexpr (std::is_same_v<A, wa::ShowInviteModal>) {
          // The modal takes the focus and is marked open before the view is notified, so the
          // redraw that follows finds both already in place.
          cx.focus(referral_modal_.modal);
          panel_state_.referral_modal_open = true;
          cx.notify();
        } else if constexpr (std::is_same_v<A, wa::JoinDiscord>) {
          open_logging_failure(cx.app(), app_menus::kCommunityChatUrl);
        } else if constexpr (std::is_same_v<A, wa::ViewUserDocs>) {
          open_logging_failure(cx.app(), app_menus::kDocumentationUrl);
        } else if constexpr (std::is_same_v<A, wa::ViewLatestChangelog>) {
          // The changelog modal may be absent, and then the action does nothing. Otherwise the
          // request goes to the view inside the modal, marked as coming from the user.
          if (changelog_modal_) {
            cx.update_view(cx.view(*changelog_modal_).child(),
                           [](ChangelogView& view, vuvodo::ViewContext<ChangelogView>& vcx) {
                             view.check_for_changelog(ChangelogRequestType::User, vcx);
                           });
          }
        } else if constexpr (std::is_same_v<A, wa::SendFeedback>) {
          send_feedback(cx);
        } else if constexpr (std::is_same_v<A, wa::ChangeCursor>) {
          change_cursor(value.cursor, cx);
        } else if constexpr (std::is_same_v<A, wa::ToggleAutosuggestions>) {
          settings::toggle_autosuggestions_and_write_to_user_defaults(resources_.settings.sender,
                                                                      *resources_.user_defaults);
        } else if constexpr (std::is_same_v<A, wa::CheckForUpdate>) {
          check_for_update(cx);
        } else if constexpr (std::is_same_v<A, wa::SetA11yVerbosityLevel>) {
          // Unlike the two setters above, this one also takes the app context along with the
          // sender and the user defaults.
          settings::set_a11y_verbosity(resources_.settings.sender, *resources_.user_defaults,
                                       cx.app(), value.level);
        } else if constexpr (std::is_same_v<A, wa::ToggleNotifications>) {
          toggle_notifications(cx);
        } else if constexpr (std::is_same_v<A, wa::ToggleTabColor>) {
          toggle_tab_color(value.tab_index, value.color, cx);
        } else if constexpr (std::is_same_v<A, wa::OpenLaunchConfigSaveModal>) {
          open_launch_config_save_modal(cx);
        } else if constexpr (std::is_same_v<A, wa::DispatchToSettings>) {
          // The inner action is wrapped and sent to the settings modal's view in this window, so
          // that view handles it and the workspace needs no branch for the settings' own actions.
          cx.app().dispatch_typed_action_for_view(cx.window_id(), settings_modal_.id(),
                                                  vuvodo::ActionHolder(value.action));
        } else if constexpr (std::is_same_v<A, wa::ToggleResourceCenter>) {
          toggle_resource_center(cx);
        } else if constexpr (std::is_same_v<A, wa::ShowCommandSearch>) {
          show_command_search(cx);
        } else if constexpr (std::is_same_v<A, wa::TriggerWelcomeBlock>) {
          trigger_onboarding(true, cx);
        } else if constexpr (std::is_same_v<A, wa::CreateNotebook>) {
          create_notebook(cx);
        }
      },
      action);
  // Comes after the visit so that the saved layout includes what the action just changed. The
  // choice rests on the action alone, so a save is asked for even when the handler found nothing
  // to do.
  if (saves_after_handling(action)) save_app(cx);
}

// Only a change of verbosity gets an announcement of its own here; every other action takes the
// shared default from `described_action`.
vuvodo::ActionAccessibilityContent<WorkspaceAction> Workspace::action_accessibility_contents(
    const WorkspaceAction& action, Cx&) {
  const auto* verbosity = std::get_if<wa::SetA11yVerbosityLevel>(&action);
  if (verbosity == nullptr) return vuvodo::ui_components::described_action<WorkspaceAction>();
  // Anything other than CONCISE is announced as VERBOSE, so a further level would need its own
  // case. For CONCISE the text reads "CONCISE accessibility announcements set".
  const char* level =
      verbosity->level == vuvodo::AccessibilityVerbosity::CONCISE ? "CONCISE" : "VERBOSE";
  return {vuvodo::AccessibilityContent{fmt::format("{} accessibility announcements set", level),
                                       std::nullopt, "Action", std::nullopt}};
}

}  // namespace vorn::workspace
