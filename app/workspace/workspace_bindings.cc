/*
 * Registers the workspace's key bindings, menu actions and named commands with the app at startup.
 * The small helpers near the top build one RegisteredAction each, and the list functions below use
 * them to return groups of bindings or actions. WorkspaceBindingFlags decides which entries exist
 * and whether some of them answer to a menu item or to a keystroke. init reads the current flags
 * and passes them to register_bindings, which hands each group to the app and connects the
 * paste-failure message and the settings modal to the workspace.
 */
#include "app/workspace/workspace_bindings.h"

#include <cstdint>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "app/config/channel_state.h"
#include "app/config/flag_states.h"
#include "app/editor/view/paste_source.h"
#include "app/settings/keyboard/custom_action.h"
#include "app/widgets/modal/modal_bindings.h"
#include "app/workspace/settings_modal.h"
#include "app/workspace/workspace.h"
#include "app/workspace/workspace_action.h"
#include "ui/core/action_registry.h"
#include "ui/keymap/binding.h"
#include "ui/keymap/registered_action.h"
#include "ui/keymap/title_case.h"

namespace vorn::workspace {
namespace {

using keyboard::CustomAction;
using vuvodo::Binding;
using vuvodo::BindingDescription;
using vuvodo::RegisteredAction;

// Context predicates are matched by their text, so the words here must be spelled as the
// workspace's context reports them.
constexpr std::string_view kWorkspace = "Workspace";
// For actions that make sense with more than one tab, such as switching to the next one.
constexpr std::string_view kMultipleTabs = "Workspace && Workspace_MultipleTabs";

// The number that links a binding to a menu item. Binding::custom and on_menu both use it, so an
// action tied to the same CustomAction in either way gets the same tag.
uint64_t tag(CustomAction action) { return static_cast<uint64_t>(action); }

// The base form: a name, a description and a context, but no trigger. on_key adds a keystroke to
// it and on_menu a menu trigger.
RegisteredAction named(std::string_view name, std::string_view description, WorkspaceAction action,
                       std::string_view context = kWorkspace) {
  return RegisteredAction::make(name, description, std::move(action)).with_context(context);
}
// The context comes last, after the keystroke, so that most callers can leave it at the plain
// Workspace context.
RegisteredAction on_key(std::string_view name, std::string_view description, WorkspaceAction action,
                        std::string_view keystroke, std::string_view context = kWorkspace) {
  return named(name, description, std::move(action), context).with_key_binding(keystroke);
}
// Assigns the trigger outright, so a keystroke set earlier would be replaced; callers pass in an
// action made by named or described. The action is taken by value and returned, which lets the
// calls nest.
RegisteredAction on_menu(RegisteredAction action, CustomAction custom) {
  action.trigger = vuvodo::Trigger{vuvodo::Trigger::Custom{tag(custom)}};
  return action;
}
// A description in title case with its own text on the menu bar.
BindingDescription menu_description(std::string_view text, std::string_view menu_text) {
  // Title case is applied to the general text only. The menu text is stored as given under
  // "mac_menus", so it must already be written the way the menu should show it.
  return BindingDescription(vuvodo::title_case(text))
      .with_custom_description("mac_menus", menu_text);
}
// Like named, but for a description that carries a separate menu text. The context is fixed to the
// plain Workspace one, so an action needing a narrower context has to go through named.
RegisteredAction described(std::string_view name, BindingDescription description,
                           WorkspaceAction action) {
  return RegisteredAction::make(name, std::move(description), std::move(action))
      .with_context(kWorkspace);
}

// Builds the bindings that have no "workspace:" name of their own: those tied to a custom action
// tag, and a few direct keystrokes. The flags add entries or swap one form for another; the first
// four entries are always present.
std::vector<Binding> custom_action_bindings(const WorkspaceBindingFlags& flags) {
  std::vector<Binding> bindings;
  bindings.push_back(Binding::custom(tag(CustomAction::NewTab), WorkspaceAction(wa::AddTab{}),
                                     "Create new tab", kWorkspace));
  bindings.push_back(Binding::custom(tag(CustomAction::CycleNextSession),
                                     WorkspaceAction(wa::ActivateNextTab{}), "Switch to next tab",
                                     kMultipleTabs));
  bindings.push_back(Binding::custom(tag(CustomAction::CyclePrevSession),
                                     WorkspaceAction(wa::ActivatePrevTab{}),
                                     "Switch to previous tab", kMultipleTabs));
  bindings.push_back(Binding::custom(tag(CustomAction::TriggerWelcomeBlock),
                                     WorkspaceAction(wa::TriggerWelcomeBlock{}),
                                     "Trigger the welcome block to appear", kWorkspace));
  // Either the menu items or the shifted keystrokes drive the font size here. The unshifted cmd-=
  // and cmd-- come from always_named and exist in both cases.
  if (flags.new_mac_menus) {
    bindings.push_back(Binding::custom(tag(CustomAction::IncreaseFontSize),
                                       WorkspaceAction(wa::IncreaseFontSize{}),
                                       "Increase font size", kWorkspace));
    bindings.push_back(Binding::custom(tag(CustomAction::DecreaseFontSize),
                                       WorkspaceAction(wa::DecreaseFontSize{}),
                                       "Decrease font size", kWorkspace));
  } else {
    bindings.push_back(
        Binding::make("shift-cmd-+", WorkspaceAction(wa::IncreaseFontSize{}), kWorkspace));
    bindings.push_back(
        Binding::make("shift-cmd-_", WorkspaceAction(wa::DecreaseFontSize{}), kWorkspace));
  }
  // The integration channel gets direct keystrokes on top of the entries above, so AddTab answers
  // both to the NewTab tag and to cmd-t there. The palette key is added whatever
  // navigation_palette says.
  if (flags.integration_channel) {
    bindings.push_back(Binding::make("cmd-t", WorkspaceAction(wa::AddTab{}), kWorkspace));
    bindings.push_back(Binding::make(
        "shift-cmd-P", WorkspaceAction(wa::TogglePalette{PaletteMode::Navigation}), kWorkspace));
    bindings.push_back(
        Binding::make("shift-cmd-{", WorkspaceAction(wa::ActivatePrevTab{}), kMultipleTabs));
  }
  // flagged_named ties the same action to the same tag under a name, guarded by the same flag, so
  // a change to the condition or the action belongs in both places.
  if (flags.launch_configs) {
    bindings.push_back(Binding::custom(tag(CustomAction::SaveCurrentConfig),
                                       WorkspaceAction(wa::OpenLaunchConfigSaveModal{}),
                                       "Save new launch configuration", kWorkspace));
  }
  if (flags.notebooks) {
    bindings.push_back(Binding::custom(tag(CustomAction::CreateNotebook),
                                       WorkspaceAction(wa::CreateNotebook{}),
                                       "Create a new notebook", kWorkspace));
  }
  return bindings;
}

// Collects the named actions that do not depend on a flag. Nearly all of them have a fixed
// keystroke; autosuggestions has none.
std::vector<RegisteredAction> always_named() {
  std::vector<RegisteredAction> actions;
  actions.push_back(
      on_key("workspace:show_settings_modal", "Open settings", wa::ShowSettingsModal{}, "cmd-,"));
  actions.push_back(on_key("workspace:increase_font_size", "Increase font size",
                           wa::IncreaseFontSize{}, "cmd-="));
  actions.push_back(on_key("workspace:decrease_font_size", "Decrease font size",
                           wa::DecreaseFontSize{}, "cmd--"));
  // This opens the chooser for the theme in use, so unlike ShowThemeChooser it needs no mode in
  // the payload.
  actions.push_back(on_key("workspace:show_theme_chooser", "Open theme picker",
                           wa::ShowThemeChooserForActiveTheme{}, "cmd-ctrl-t"));
  actions.push_back(on_key("workspace:toggle_resource_center", "Open resource center",
                           wa::ToggleResourceCenter{}, "ctrl-shift-?"));
  constexpr std::string_view kOrdinals[] = {"first", "second", "third",   "fourth",
                                            "fifth", "sixth",  "seventh", "eighth"};
  constexpr std::string_view kShort[] = {"1st", "2nd", "3rd", "4th", "5th", "6th", "7th", "8th"};
  // The loop runs from 1 because the number goes into the payload and the keystroke as it is,
  // while the arrays are read at n - 1. For n = 3 this gives "workspace:activate_third_tab",
  // "Switch to 3rd tab", ActivateTabByNumber{3} and "cmd-3". The bound must not exceed the length
  // of either array.
  for (size_t n = 1; n <= 8; ++n) {
    actions.push_back(
        on_key(std::string("workspace:activate_") + std::string(kOrdinals[n - 1]) + "_tab",
               std::string("Switch to ") + std::string(kShort[n - 1]) + " tab",
               wa::ActivateTabByNumber{n}, "cmd-" + std::to_string(n)));
  }
  // Continues the number row, but cmd-9 means the last tab and not the ninth: with four tabs open
  // it asks for the fourth.
  actions.push_back(
      on_key("workspace:activate_last_tab", "Switch to last tab", wa::ActivateLastTab{}, "cmd-9"));
  actions.push_back(named("workspace:toggle_autosuggestions", "Toggle autosuggestions",
                          wa::ToggleAutosuggestions{}));
  // This entry and the next share cmd-alt-v. Their contexts exclude each other, so one of them
  // applies at a time and the key works as a switch: concise while verbose is on, verbose
  // otherwise. Dropping either condition would leave two matches for one key.
  actions.push_back(on_key("workspace:set_a11y_concise_verbosity_level",
                           "[a11y] Set concise accessibility announcements",
                           wa::SetA11yVerbosityLevel{vuvodo::AccessibilityVerbosity::CONCISE},
                           "cmd-alt-v", "Workspace && AccessibilityVerbosity_Verbose"));
  actions.push_back(on_key("workspace:set_a11y_verbose_verbosity_level",
                           "[a11y] Set verbose accessibility announcements",
                           wa::SetA11yVerbosityLevel{vuvodo::AccessibilityVerbosity::VERBOSE},
                           "cmd-alt-v", "Workspace && !AccessibilityVerbosity_Verbose"));
  // Bound in the multiple-tabs context, like the CyclePrevSession and CycleNextSession entries
  // that lead to the same two actions.
  actions.push_back(on_key("workspace:activate_prev_tab", "Activate previous tab",
                           wa::ActivatePrevTab{}, "shift-cmd-{", kMultipleTabs));
  actions.push_back(on_key("workspace:activate_next_tab", "Activate next tab",
                           wa::ActivateNextTab{}, "shift-cmd-}", kMultipleTabs));
  return actions;
}

// Registers the same four names in one of two forms, chosen by the flag. Since the names do not
// change between the forms, whatever refers to an action by name finds it in both. An action added
// to one branch needs its counterpart in the other.
std::vector<RegisteredAction> two_form_named(bool new_mac_menus) {
  std::vector<RegisteredAction> actions;
  if (new_mac_menus) {
    // The action gets two texts: the title-cased description for general use, and the shorter
    // "Command Palette" for the menu bar.
    actions.push_back(
        on_menu(described("workspace:toggle_command_palette",
                          menu_description("Toggle command palette", "Command Palette"),
                          wa::TogglePalette{PaletteMode::Command}),
                CustomAction::CommandPalette));
    actions.push_back(on_menu(
        named("workspace:reset_font_size", "Reset font size to default", wa::ResetFontSize{}),
        CustomAction::ResetFontSize));
    // The context also requires that the active tab is not already at the left end, so the entry
    // does not apply when there is nowhere to move to. The next entry mirrors this for the right
    // end.
    actions.push_back(
        on_menu(named("workspace:move_tab_left", "Move tab left", wa::MoveActiveTabLeft{},
                      "Workspace && Workspace_MultipleTabs && !Workspace_LeftmostTabActive"),
                CustomAction::MoveTabLeft));
    actions.push_back(
        on_menu(named("workspace:move_tab_right", "Move tab right", wa::MoveActiveTabRight{},
                      "Workspace && Workspace_MultipleTabs && !Workspace_RightmostTabActive"),
                CustomAction::MoveTabRight));
  } else {
    actions.push_back(on_key("workspace:toggle_command_palette", "Toggle command palette",
                             wa::TogglePalette{PaletteMode::Command}, "cmd-p"));
    actions.push_back(on_key("workspace:reset_font_size", "Reset font size to default",
                             wa::ResetFontSize{}, "cmd-0"));
    actions.push_back(on_key("workspace:move_tab_left", "Move tab left", wa::MoveActiveTabLeft{},
                             "shift-ctrl-left"));
    actions.push_back(on_key("workspace:move_tab_right", "Move tab right", wa::MoveActiveTabRight{},
                             "shift-ctrl-right"));
  }
  return actions;
}

// Gathers the named actions that depend on flags, with the three close actions in the middle
// registered unconditionally. The flags are tested independently, so each combination yields a
// valid list.
std::vector<RegisteredAction> flagged_named(const WorkspaceBindingFlags& flags) {
  std::vector<RegisteredAction> actions;
  if (flags.keybindings_settings) {
    actions.push_back(on_key("workspace:show_keybinding_settings", "Open keybindings editor",
                             wa::ShowKeybindingSettings{}, "cmd-ctrl-k"));
  }
  if (flags.tab_rename) {
    actions.push_back(on_menu(
        named("workspace:rename_active_tab", "Rename the current tab", wa::RenameActiveTab{}),
        CustomAction::RenameTab));
  }
  actions.push_back(
      on_menu(named("workspace:close_active_tab", "Close the current tab", wa::CloseActiveTab{}),
              CustomAction::CloseTab));
  // Despite the similar name, this sends CloseNonActiveTabs and not CloseOtherTabs. A menu item or
  // key has no tab index to give, so the variants that work from the active tab are used here; the
  // indexed ones need a particular tab. The entry below does the same for closing tabs to the
  // right.
  actions.push_back(
      on_menu(named("workspace:close_other_tabs", "Close other tabs", wa::CloseNonActiveTabs{}),
              CustomAction::CloseOtherTabs));
  actions.push_back(on_menu(named("workspace:close_tabs_right_active_tab",
                                  "Close tabs to the right", wa::CloseTabsRightActiveTab{}),
                            CustomAction::CloseTabsRight));
  // The two contexts are opposites, so one of the pair is offered at a time: installing once an
  // update is ready, checking until then.
  if (flags.autoupdate) {
    actions.push_back(named("workspace:update_and_relaunch", "Install update and relaunch",
                            wa::RelaunchForUpdate{}, "Workspace && AutoupdateState_UpdateReady"));
    actions.push_back(named("workspace:check_for_updates", "Check for updates",
                            wa::CheckForUpdate{}, "Workspace && !AutoupdateState_UpdateReady"));
  }
  if (flags.changelog) {
    actions.push_back(on_menu(
        named("workspace:view_changelog", "View latest changelog", wa::ViewLatestChangelog{}),
        CustomAction::ViewChangelog));
  }
  // Both entries send the same ToggleNotifications. The contexts choose which wording applies, so
  // the text must describe the result of the switch: "on" is shown while notifications are
  // disabled. Swapping the contexts would make the text say the opposite of what happens.
  if (flags.user_notifications) {
    actions.push_back(named("workspace:toggle_notifications_on", "Turn notifications on",
                            wa::ToggleNotifications{}, "Workspace && !Notifications_Enabled"));
    actions.push_back(named("workspace:toggle_notifications_off", "Turn notifications off",
                            wa::ToggleNotifications{}, "Workspace && Notifications_Enabled"));
  }
  if (flags.navigation_palette) {
    // Built once so that the menu form and the key form cannot drift apart in what they send.
    const WorkspaceAction navigation = wa::TogglePalette{PaletteMode::Navigation};
    if (flags.new_mac_menus) {
      actions.push_back(
          on_menu(described("workspace:toggle_navigation_palette",
                            menu_description("Toggle navigation palette", "Navigation Palette"),
                            navigation),
                  CustomAction::NavigationPalette));
    } else {
      actions.push_back(on_key("workspace:toggle_navigation_palette", "Toggle navigation palette",
                               navigation, "shift-cmd-P"));
    }
  }
  if (flags.launch_configs) {
    const WorkspaceAction palette = wa::TogglePalette{PaletteMode::LaunchConfig};
    // Unlike the navigation palette, both forms use the same description, with no separate menu
    // text.
    actions.push_back(flags.new_mac_menus
                          ? on_menu(named("workspace:toggle_launch_config_palette",
                                          "Launch configuration palette", palette),
                                    CustomAction::LaunchConfigPalette)
                          : on_key("workspace:toggle_launch_config_palette",
                                   "Launch configuration palette", palette, "ctrl-cmd-l"));
    // The save entry has a menu trigger whether or not new_mac_menus is set; only the palette
    // entry above switches between forms.
    actions.push_back(
        on_menu(named("workspace:open_launch_config_save_modal", "Save new launch configuration",
                      wa::OpenLaunchConfigSaveModal{}),
                CustomAction::SaveCurrentConfig));
  }
  if (flags.command_search) {
    actions.push_back(on_key("workspace:show_command_search", "Launch command search",
                             wa::ShowCommandSearch{}, "ctrl-shift-I"));
  }
  return actions;
}

// Builds one named action per settings page from a table, then adds the Teams page if its flag is
// set. The page string is sent unchanged in ShowSettingsPage, so its spelling is a key rather than
// display text: it is "Shared blocks" there but "Shared Blocks" in the description.
std::vector<RegisteredAction> settings_pages(bool team_workflows) {
  struct Page {
    std::string_view name;
    std::string_view page;
    std::string_view description;
    // Empty when the page has no wording of its own for the menu bar; the plain description is
    // then used.
    std::string_view menu_text;
    // Without a value, the action is registered with no trigger.
    std::optional<CustomAction> trigger;
  };
  const Page pages[] = {
      {"workspace:show_settings_account_page", "Account", "Open Settings: Account",
       "Preferences...", CustomAction::ShowPreferences},
      {"workspace:show_settings_appearance_page", "Appearance", "Open Settings: Appearance",
       "Appearance...", CustomAction::ShowAppearance},
      {"workspace:show_settings_features_page", "Features", "Open Settings: Features", "",
       std::nullopt},
      {"workspace:show_settings_shared_blocks_page", "Shared blocks",
       "Open Settings: Shared Blocks", "View Shared Blocks...", CustomAction::ViewSharedBlocks},
      {"workspace:show_settings_keyboard_shortcuts_page", "Keyboard shortcuts",
       "Open Settings: Keyboard Shortcuts", "Keyboard Shortcuts...", CustomAction::ShowKeybindings},
      {"workspace:show_settings_about_page", "About", "Open Settings: About", "About Vorn",
       CustomAction::ShowAboutVorn},
  };
  std::vector<RegisteredAction> actions;
  for (const Page& page : pages) {
    const WorkspaceAction action = wa::ShowSettingsPage{std::string(page.page)};
    // The menu text and the trigger are tested separately, so a row may have either without the
    // other. Account has both: it gets the menu text "Preferences..." and the ShowPreferences
    // trigger. Features has neither, so it becomes a plain named action.
    RegisteredAction registered =
        page.menu_text.empty()
            ? named(page.name, page.description, action)
            : described(page.name, menu_description(page.description, page.menu_text), action);
    actions.push_back(page.trigger ? on_menu(std::move(registered), *page.trigger)
                                   : std::move(registered));
  }
  // Kept out of the table because the table's rows are unconditional.
  if (team_workflows) {
    actions.push_back(named("workspace:show_settings_teams_page", "Open Settings: Teams",
                            wa::ShowSettingsPage{"Teams"}));
  }
  return actions;
}

// The invite entry opens from a menu item and the other three have no trigger. The note about an
// external link is part of their description, so it shows wherever that text does.
std::vector<RegisteredAction> links() {
  std::vector<RegisteredAction> actions;
  actions.push_back(
      on_menu(named("workspace:show_invite_modal", "Invite People...", wa::ShowInviteModal{}),
              CustomAction::ReferAFriend));
  actions.push_back(named("workspace:link_to_discord", "Join our Discord (opens external link)",
                          wa::JoinDiscord{}));
  actions.push_back(named("workspace:link_to_user_docs", "View user docs (opens external link)",
                          wa::ViewUserDocs{}));
  actions.push_back(
      named("workspace:send_feedback", "Send feedback (opens external link)", wa::SendFeedback{}));
  return actions;
}

}  // namespace

// Takes a snapshot of the channel and feature flags. Changing a flag later does not alter the
// returned value or the bindings already built from it. Designated initializers must follow the
// order in which the struct declares its fields, so a new flag goes in at the matching place.
WorkspaceBindingFlags WorkspaceBindingFlags::current() {
  using features::FeatureFlag;
  using features::is_enabled;
  return WorkspaceBindingFlags{
      .integration_channel = channel::ChannelState::channel() == channel::Channel::Integration,
      .new_mac_menus = is_enabled(FeatureFlag::NewMacMenus),
      .launch_configs = is_enabled(FeatureFlag::LaunchConfigs),
      .notebooks = is_enabled(FeatureFlag::Notebooks),
      .keybindings_settings = is_enabled(FeatureFlag::KeybindingsSettings),
      .tab_rename = is_enabled(FeatureFlag::TabRename),
      .autoupdate = is_enabled(FeatureFlag::Autoupdate),
      .changelog = is_enabled(FeatureFlag::Changelog),
      .user_notifications = is_enabled(FeatureFlag::UserNotifications),
      .navigation_palette = is_enabled(FeatureFlag::NavigationPalette),
      .command_search = is_enabled(FeatureFlag::CommandSearch),
      .team_workflows = is_enabled(FeatureFlag::TeamWorkflows)};
}

// The startup entry point; it adds nothing but the current flags, so code that wants a chosen set
// of flags can call register_bindings directly.
void init(const vuvodo::App& app,
          const std::function<void(const vuvodo::App&)>& register_global_actions) {
  register_bindings(app, WorkspaceBindingFlags::current(), register_global_actions);
}

// Does the whole registration from the flags it is given and does not look at the global feature
// state itself. The modal bindings and the caller's global actions go in before the workspace's
// own. Each list is built in place and handed over, so nothing here keeps it afterwards.
void register_bindings(const vuvodo::App& app, const WorkspaceBindingFlags& flags,
                       const std::function<void(const vuvodo::App&)>& register_global_actions) {
  modal::init(app);
  register_global_actions(app);
  app.add_bindings(custom_action_bindings(flags));
  app.register_actions(always_named());
  app.register_actions(two_form_named(flags.new_mac_menus));
  app.register_actions(flagged_named(flags));
  app.register_actions(settings_pages(flags.team_workflows));
  app.register_actions(links());
  // Lets the editor report a failed paste without knowing the workspace: it sends this action with
  // a message, and the workspace shows the message as an error toast. The type argument
  // std::string must match the payload that is sent with the action.
  app.add_action<Workspace, std::string>(
      editor::kShowPasteFailureAction,
      [](Workspace& workspace, const std::string& message, Workspace::Cx& cx) {
        workspace.show_error_toast(message, cx);
        return true;
      });
  // The settings modal registers its own actions in the workspace's context, and this function
  // wraps each one in DispatchToSettings. SelectAndRefresh{4}, for example, arrives as
  // DispatchToSettings(SelectAndRefresh(4)), which the workspace can then pass on to the modal.
  SettingsModal::init_actions_from_parent_view<WorkspaceAction>(
      app, "Workspace", [](settings_modal::SettingsAction action) {
        return WorkspaceAction{workspace_action::DispatchToSettings{std::move(action)}};
      });
}

}  // namespace vorn::workspace
