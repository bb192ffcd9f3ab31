/*
 * Defines the commands a workspace handles as small value types and joins them in one variant,
 * WorkspaceAction. Key bindings, menus and other callers build a payload struct, which converts to
 * the variant; the receiver tells the commands apart by type or index. Each payload type has a
 * defaulted equality, so whole actions can be compared too. The free functions and the fmt
 * formatter work on the variant, and the functions rely on the order of its alternatives.
 */
#pragma once

#include <fmt/format.h>

#include <cstddef>
#include <string>
#include <string_view>
#include <variant>

#include "app/services/telemetry/event_values.h"
#include "app/settings/theme/terminal_colors.h"
#include "app/workspace/settings_modal/settings_action.h"
#include "app/workspace/theme_chooser/theme_chooser_mode.h"
#include "ui/common/cursor.h"
#include "ui/common/geometry.h"
#include "ui/core/mutable_app_context.h"

namespace vorn::workspace {

using telemetry::PaletteMode;

// Everything a user can ask of a window's workspace, from a key, the palette, a menu or a click.
namespace workspace_action {

// Declares an action without data. Two values of the same plain type are always equal, so
// comparing two such actions comes down to comparing their types. The semicolon after the macro
// call closes the struct definition.
#define VORN_WORKSPACE_PLAIN_ACTION(Name)                       \
  struct Name {                                                 \
    friend bool operator==(const Name&, const Name&) = default; \
  }
// Declares an action aimed at one tab. The struct stays an aggregate, so wa::CloseTab{3} sets
// tab_index directly. The field name matters: payload_text finds these types by asking whether
// they have a tab_index, so a new type made with this macro prints its number without further
// code.
#define VORN_WORKSPACE_INDEX_ACTION(Name)                       \
  struct Name {                                                 \
    size_t tab_index = 0;                                       \
    friend bool operator==(const Name&, const Name&) = default; \
  }

// As the first alternative of the variant, this is also what a default-constructed WorkspaceAction
// holds, with tab_index 0.
VORN_WORKSPACE_INDEX_ACTION(ActivateTab);
VORN_WORKSPACE_PLAIN_ACTION(ActivatePrevTab);
VORN_WORKSPACE_PLAIN_ACTION(ActivateNextTab);
VORN_WORKSPACE_PLAIN_ACTION(ActivateLastTab);
VORN_WORKSPACE_PLAIN_ACTION(MoveActiveTabLeft);
VORN_WORKSPACE_PLAIN_ACTION(MoveActiveTabRight);
VORN_WORKSPACE_INDEX_ACTION(MoveTabLeft);
VORN_WORKSPACE_INDEX_ACTION(MoveTabRight);
VORN_WORKSPACE_INDEX_ACTION(RenameTab);
VORN_WORKSPACE_INDEX_ACTION(ResetTabName);
VORN_WORKSPACE_PLAIN_ACTION(RenameActiveTab);
// A right click on a tab, at this point of the window.
struct ToggleTabRightClickMenu {
  size_t tab_index = 0;
  // The field name selects the braces form in payload_text; another payload with a member called
  // position would be printed the same way and would need a tab_index as well.
  vuvodo::Vector2F position;
  friend bool operator==(const ToggleTabRightClickMenu&, const ToggleTabRightClickMenu&) = default;
};
VORN_WORKSPACE_PLAIN_ACTION(ToggleTabBarOverflowMenu);
VORN_WORKSPACE_PLAIN_ACTION(ToggleWelcomeTips);
VORN_WORKSPACE_INDEX_ACTION(CloseTab);
VORN_WORKSPACE_PLAIN_ACTION(CloseActiveTab);
VORN_WORKSPACE_INDEX_ACTION(CloseOtherTabs);
VORN_WORKSPACE_PLAIN_ACTION(CloseNonActiveTabs);
VORN_WORKSPACE_INDEX_ACTION(CloseTabsRight);
VORN_WORKSPACE_PLAIN_ACTION(CloseTabsRightActiveTab);
VORN_WORKSPACE_PLAIN_ACTION(AddTab);
VORN_WORKSPACE_PLAIN_ACTION(AutoupdateFailureLink);
VORN_WORKSPACE_PLAIN_ACTION(RelaunchForUpdate);
// Writes a fixed text (the version) to the clipboard.
struct CopyVersion {
  // A view, not a copy: the text must outlive the action and every copy of it, which holds for a
  // string literal or other static text.
  std::string_view text;
  friend bool operator==(const CopyVersion&, const CopyVersion&) = default;
};
VORN_WORKSPACE_PLAIN_ACTION(DownloadNewVersion);
VORN_WORKSPACE_PLAIN_ACTION(ShowKeybindingSettings);
VORN_WORKSPACE_PLAIN_ACTION(ShowSettingsModal);
struct ShowSettingsPage {
  // Owned by the action, unlike the view in CopyVersion, so the page name may be built at run time
  // and passed along with the action.
  std::string page;
  friend bool operator==(const ShowSettingsPage&, const ShowSettingsPage&) = default;
};
struct ShowThemeChooser {
  ThemeChooserMode mode = ThemeChooserMode::SystemAgnostic;
  friend bool operator==(const ShowThemeChooser&, const ShowThemeChooser&) = default;
};
VORN_WORKSPACE_PLAIN_ACTION(ShowThemeChooserForActiveTheme);
VORN_WORKSPACE_PLAIN_ACTION(IncreaseFontSize);
VORN_WORKSPACE_PLAIN_ACTION(DecreaseFontSize);
VORN_WORKSPACE_PLAIN_ACTION(ResetFontSize);
// Counted from 1; 0 counts as 1.
struct ActivateTabByNumber {
  // Unlike tab_index in the other tab actions, this is a position as the user counts it; the cmd-1
  // binding carries 1, not 0.
  size_t number = 1;
  friend bool operator==(const ActivateTabByNumber&, const ActivateTabByNumber&) = default;
};
struct TogglePalette {
  PaletteMode mode = PaletteMode::Command;
  friend bool operator==(const TogglePalette&, const TogglePalette&) = default;
};
VORN_WORKSPACE_PLAIN_ACTION(ShowInviteModal);
VORN_WORKSPACE_PLAIN_ACTION(JoinDiscord);
VORN_WORKSPACE_PLAIN_ACTION(ViewUserDocs);
VORN_WORKSPACE_PLAIN_ACTION(ViewLatestChangelog);
VORN_WORKSPACE_PLAIN_ACTION(SendFeedback);
struct ChangeCursor {
  vuvodo::Cursor cursor = vuvodo::Cursor::Arrow;
  friend bool operator==(const ChangeCursor&, const ChangeCursor&) = default;
};
VORN_WORKSPACE_PLAIN_ACTION(ToggleAutosuggestions);
VORN_WORKSPACE_PLAIN_ACTION(CheckForUpdate);
struct SetA11yVerbosityLevel {
  vuvodo::AccessibilityVerbosity level = vuvodo::AccessibilityVerbosity::VERBOSE;
  friend bool operator==(const SetA11yVerbosityLevel&, const SetA11yVerbosityLevel&) = default;
};
VORN_WORKSPACE_PLAIN_ACTION(ToggleNotifications);
struct ToggleTabColor {
  // The color comes first, so brace initialization reads {color, tab_index}, as in
  // ToggleTabColor{Cyan, 2}.
  theme::AnsiColorIdentifier color = theme::AnsiColorIdentifier::Black;
  size_t tab_index = 0;
  friend bool operator==(const ToggleTabColor&, const ToggleTabColor&) = default;
};
VORN_WORKSPACE_PLAIN_ACTION(OpenLaunchConfigSaveModal);
struct DispatchToSettings {
  // Wraps an action of the settings modal, so that it can travel through the workspace as an
  // ordinary WorkspaceAction. Its debug text nests the inner one in parentheses.
  settings_modal::SettingsAction action;
  friend bool operator==(const DispatchToSettings&, const DispatchToSettings&) = default;
};
VORN_WORKSPACE_PLAIN_ACTION(ToggleResourceCenter);
VORN_WORKSPACE_PLAIN_ACTION(ShowCommandSearch);
VORN_WORKSPACE_PLAIN_ACTION(TriggerWelcomeBlock);
VORN_WORKSPACE_PLAIN_ACTION(CreateNotebook);

#undef VORN_WORKSPACE_PLAIN_ACTION
#undef VORN_WORKSPACE_INDEX_ACTION

}  // namespace workspace_action

namespace wa = workspace_action;

// The 52 variants in their fixed order (the index is the action's number).
using WorkspaceAction = std::variant<
    wa::ActivateTab, wa::ActivatePrevTab, wa::ActivateNextTab, wa::ActivateLastTab,
    wa::MoveActiveTabLeft, wa::MoveActiveTabRight, wa::MoveTabLeft, wa::MoveTabRight, wa::RenameTab,
    wa::ResetTabName, wa::RenameActiveTab, wa::ToggleTabRightClickMenu,
    wa::ToggleTabBarOverflowMenu, wa::ToggleWelcomeTips, wa::CloseTab, wa::CloseActiveTab,
    wa::CloseOtherTabs, wa::CloseNonActiveTabs, wa::CloseTabsRight, wa::CloseTabsRightActiveTab,
    wa::AddTab, wa::AutoupdateFailureLink, wa::RelaunchForUpdate, wa::CopyVersion,
    wa::DownloadNewVersion, wa::ShowKeybindingSettings, wa::ShowSettingsModal, wa::ShowSettingsPage,
    wa::ShowThemeChooser, wa::ShowThemeChooserForActiveTheme, wa::IncreaseFontSize,
    wa::DecreaseFontSize, wa::ResetFontSize, wa::ActivateTabByNumber, wa::TogglePalette,
    wa::ShowInviteModal, wa::JoinDiscord, wa::ViewUserDocs, wa::ViewLatestChangelog,
    wa::SendFeedback, wa::ChangeCursor, wa::ToggleAutosuggestions, wa::CheckForUpdate,
    wa::SetA11yVerbosityLevel, wa::ToggleNotifications, wa::ToggleTabColor,
    wa::OpenLaunchConfigSaveModal, wa::DispatchToSettings, wa::ToggleResourceCenter,
    wa::ShowCommandSearch, wa::TriggerWelcomeBlock, wa::CreateNotebook>;
// Catches an alternative added or removed without a look at the code that depends on the count. It
// does not notice two alternatives changing places, which would still alter the names and the save
// rule, so a reordering needs matching edits to the name table and to saves_after_handling.
static_assert(std::variant_size_v<WorkspaceAction> == 52);

// True for the tab actions after which the application state is saved.
bool saves_after_handling(const WorkspaceAction& action);

// The variant's name; tuple payloads follow in parentheses, the two records' fields in braces.
std::string debug_text(const WorkspaceAction& action);

}  // namespace vorn::workspace

// Lets an action be passed straight to fmt::format. Parsing is inherited from the string
// formatter, so width and alignment apply to the finished text: with "{:>12}", AddTab is padded on
// the left to twelve characters.
template <>
struct fmt::formatter<vorn::workspace::WorkspaceAction> : fmt::formatter<std::string> {
  auto format(const vorn::workspace::WorkspaceAction& action, format_context& ctx) const {
    return fmt::formatter<std::string>::format(vorn::workspace::debug_text(action), ctx);
  }
};
