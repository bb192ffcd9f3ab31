/*
 * Turns a WorkspaceAction into readable text and decides which actions lead to a save. Both jobs
 * start from the variant's index: debug_text uses it to pick a name from a table, and
 * saves_after_handling compares it with fixed numbers. The order of the alternatives in the header
 * is therefore part of this code's contract. Payloads go through one template that picks its
 * branch at compile time from the payload's type or fields.
 */
#include "app/workspace/workspace_action.h"

#include <array>

#include "base/enum_names.h"

namespace vorn::workspace {
namespace {

// Entry i must name alternative i of WorkspaceAction, and the compiler does not compare the two
// orders. Leaving out an entry would shift the names after it and leave an empty one at the end,
// while a 53rd entry would not compile.
constexpr std::array<std::string_view, 52> kActionNames = {
    "ActivateTab",
    "ActivatePrevTab",
    "ActivateNextTab",
    "ActivateLastTab",
    "MoveActiveTabLeft",
    "MoveActiveTabRight",
    "MoveTabLeft",
    "MoveTabRight",
    "RenameTab",
    "ResetTabName",
    "RenameActiveTab",
    "ToggleTabRightClickMenu",
    "ToggleTabBarOverflowMenu",
    "ToggleWelcomeTips",
    "CloseTab",
    "CloseActiveTab",
    "CloseOtherTabs",
    "CloseNonActiveTabs",
    "CloseTabsRight",
    "CloseTabsRightActiveTab",
    "AddTab",
    "AutoupdateFailureLink",
    "RelaunchForUpdate",
    "CopyVersion",
    "DownloadNewVersion",
    "ShowKeybindingSettings",
    "ShowSettingsModal",
    "ShowSettingsPage",
    "ShowThemeChooser",
    "ShowThemeChooserForActiveTheme",
    "IncreaseFontSize",
    "DecreaseFontSize",
    "ResetFontSize",
    "ActivateTabByNumber",
    "TogglePalette",
    "ShowInviteModal",
    "JoinDiscord",
    "ViewUserDocs",
    "ViewLatestChangelog",
    "SendFeedback",
    "ChangeCursor",
    "ToggleAutosuggestions",
    "CheckForUpdate",
    "SetA11yVerbosityLevel",
    "ToggleNotifications",
    "ToggleTabColor",
    "OpenLaunchConfigSaveModal",
    "DispatchToSettings",
    "ToggleResourceCenter",
    "ShowCommandSearch",
    "TriggerWelcomeBlock",
    "CreateNotebook",
};

constexpr std::array<base::EnumName<ThemeChooserMode>, 3> kThemeChooserModeNames = {{
    {ThemeChooserMode::SystemAgnostic, "SystemAgnostic"},
    {ThemeChooserMode::SystemLight, "SystemLight"},
    {ThemeChooserMode::SystemDark, "SystemDark"},
}};

constexpr std::array<base::EnumName<PaletteMode>, 3> kPaletteModeNames = {{
    {PaletteMode::Command, "Command"},
    {PaletteMode::Navigation, "Navigation"},
    {PaletteMode::LaunchConfig, "LaunchConfig"},
}};

constexpr std::array<base::EnumName<vuvodo::Cursor>, 8> kCursorNames = {{
    {vuvodo::Cursor::Arrow, "Arrow"},
    {vuvodo::Cursor::IBeam, "IBeam"},
    {vuvodo::Cursor::Crosshair, "Crosshair"},
    {vuvodo::Cursor::OpenHand, "OpenHand"},
    {vuvodo::Cursor::NotAllowed, "NotAllowed"},
    {vuvodo::Cursor::PointingHand, "PointingHand"},
    {vuvodo::Cursor::ResizeLeftRight, "ResizeLeftRight"},
    {vuvodo::Cursor::ResizeUpDown, "ResizeUpDown"},
}};

constexpr std::array<base::EnumName<theme::AnsiColorIdentifier>, 8> kColorDebugNames = {{
    {theme::AnsiColorIdentifier::Black, "Black"},
    {theme::AnsiColorIdentifier::Red, "Red"},
    {theme::AnsiColorIdentifier::Green, "Green"},
    {theme::AnsiColorIdentifier::Yellow, "Yellow"},
    {theme::AnsiColorIdentifier::Blue, "Blue"},
    {theme::AnsiColorIdentifier::Magenta, "Magenta"},
    {theme::AnsiColorIdentifier::Cyan, "Cyan"},
    {theme::AnsiColorIdentifier::White, "White"},
}};

// The payload part of the debug form, empty for the plain variants.
template <typename T>
std::string payload_text(const T& value) {
  // The order of these tests matters. The right-click menu and ToggleTabColor also have a
  // tab_index, so they must be caught before the general tab_index branch, which would print just
  // the number. Doubled braces are fmt's escape for one literal brace.
  if constexpr (requires { value.position; }) {
    return fmt::format(" {{ tab_index: {}, position: ({}, {}) }}", value.tab_index,
                       value.position.x, value.position.y);
  } else if constexpr (std::is_same_v<T, wa::ToggleTabColor>) {
    return fmt::format(" {{ color: {}, tab_index: {} }}",
                       base::name_of(value.color, kColorDebugNames), value.tab_index);
  } else if constexpr (requires { value.tab_index; }) {
    return fmt::format("({})", value.tab_index);
  } else if constexpr (std::is_same_v<T, wa::CopyVersion>) {
    // The {:?} form quotes and escapes the text, so quotes or line breaks inside it stay visible
    // on one line.
    return fmt::format("({:?})", value.text);
  } else if constexpr (std::is_same_v<T, wa::ShowSettingsPage>) {
    return fmt::format("({:?})", value.page);
  } else if constexpr (std::is_same_v<T, wa::ShowThemeChooser>) {
    return fmt::format("({})", base::name_of(value.mode, kThemeChooserModeNames));
  } else if constexpr (std::is_same_v<T, wa::ActivateTabByNumber>) {
    return fmt::format("({})", value.number);
  } else if constexpr (std::is_same_v<T, wa::TogglePalette>) {
    return fmt::format("({})", base::name_of(value.mode, kPaletteModeNames));
  } else if constexpr (std::is_same_v<T, wa::ChangeCursor>) {
    return fmt::format("({})", base::name_of(value.cursor, kCursorNames));
  } else if constexpr (std::is_same_v<T, wa::SetA11yVerbosityLevel>) {
    // Every level other than VERBOSE prints as CONCISE.
    return value.level == vuvodo::AccessibilityVerbosity::VERBOSE ? "(VERBOSE)" : "(CONCISE)";
  } else if constexpr (std::is_same_v<T, wa::DispatchToSettings>) {
    return fmt::format("({})", settings_modal::debug_text(value.action));
  } else {
    // A payload type that matches no branch above lands here and prints as its bare name.
    return "";
  }
}

}  // namespace

bool saves_after_handling(const WorkspaceAction& action) {
  const size_t index = action.index();
  // Indexes 0 to 10 run from ActivateTab to RenameActiveTab, 14 to 20 from CloseTab to AddTab, 33
  // is ActivateTabByNumber and 45 is ToggleTabColor. The gap at 11 to 13 leaves out the two menu
  // toggles and the welcome tips. Inserting an alternative moves the numbers of those after it, so
  // these bounds must move too.
  return index <= 10 || (index >= 14 && index <= 20) || index == 33 || index == 45;
}

std::string debug_text(const WorkspaceAction& action) {
  return std::visit(
      [&](const auto& value) {
        // CloseTab{3} has index 14, which gives "CloseTab" and then "(3)". The index comes from
        // the captured action because value is just the payload.
        return std::string(kActionNames[action.index()]) + payload_text(value);
      },
      action);
}

}  // namespace vorn::workspace
