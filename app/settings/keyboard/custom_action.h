#pragma once

#include <fmt/format.h>

#include <cstdint>
#include <optional>
#include <vector>
#include <string_view>

#include "ui/common/keystroke.h"
#include "ui/keymap/trigger.h"

namespace vorn::keyboard {

// The application commands of the menu bar that belong to no single view. The number of each
// is its tag, which menu items and custom-action triggers carry.
enum class CustomAction : int64_t {
  NewTab = 0,
  ShowAboutVorn = 1,
  ShowPreferences = 2,
  ShowKeybindings = 3,
  ShowAppearance = 4,
  ReferAFriend = 5,
  ViewChangelog = 6,
  FocusInput = 7,
  ClearBlocks = 8,
  AddNextOccurrence = 9,
  AddCursorAbove = 10,
  AddCursorBelow = 11,
  CycleNextSession = 12,
  CyclePrevSession = 13,
  Cut = 14,
  Copy = 15,
  Paste = 16,
  Undo = 17,
  Redo = 18,
  CommandPalette = 19,
  AISearch = 20,
  ClearEditor = 21,
  Find = 22,
  SelectAll = 23,
  Workflows = 24,
  HistorySearch = 25,
  SaveCurrentConfig = 26,
  History = 27,
  IncreaseFontSize = 28,
  DecreaseFontSize = 29,
  ResetFontSize = 30,
  RenameTab = 31,
  SplitPaneRight = 32,
  SplitPaneLeft = 33,
  SplitPaneUp = 34,
  SplitPaneDown = 35,
  MoveTabLeft = 36,
  MoveTabRight = 37,
  ActivateNextTab = 38,
  ActivatePreviousTab = 39,
  ActivateNextPane = 40,
  ActivatePreviousPane = 41,
  NavigationPalette = 42,
  SelectBlockAbove = 43,
  SelectBlockBelow = 44,
  SelectAllBlocks = 45,
  CreateBlockPermalink = 46,
  ToggleBookmarkBlock = 47,
  FindWithinBlock = 48,
  CopyBlock = 49,
  CopyBlockCommand = 50,
  CopyBlockOutput = 51,
  ViewSharedBlocks = 52,
  CloseTab = 53,
  CloseOtherTabs = 54,
  CloseTabsRight = 55,
  ToggleMaximizePane = 56,
  LaunchConfigPalette = 57,
  TriggerWelcomeBlock = 58,
  CreateNotebook = 59,
};

// The action with this tag. Every tag the program makes comes from an action: any other one
// stops the program.
CustomAction custom_action_from(int64_t tag);

// The action with the next higher number; none after the last.
std::optional<CustomAction> next(CustomAction action);

std::string_view custom_action_name(CustomAction action);

// How the binding that a menu item follows is registered: the rebindable action's name (none
// for a view's own custom binding), its description, and the menu's own wording ("mac_menus")
// where it has one.
struct CustomActionRegistration {
  std::optional<std::string_view> action_name;
  std::string_view description;
  std::optional<std::string_view> menu_text;
};

// None for the actions that have no item of their own (NewTab, the tab cycling pair,
// CreateNotebook).
std::optional<CustomActionRegistration> custom_action_registration(CustomAction action);

// The trigger the menu item of `action` fires.
inline vuvodo::Trigger menu_trigger(CustomAction action) {
  return vuvodo::Trigger{vuvodo::Trigger::Custom{static_cast<uint64_t>(action)}};
}

// The keys that fire a trigger: the whole sequence, or the built-in default of a standard or
// custom action; none for an empty trigger or an action without one.
std::vector<vuvodo::Keystroke> trigger_keystrokes(const vuvodo::Trigger& trigger);

// The one keystroke a menu item shows for a trigger, as `trigger_keystrokes` gives it; none for
// a sequence of two or more keys, whose first key alone does nothing.
std::optional<vuvodo::Keystroke> trigger_to_keystroke(const vuvodo::Trigger& trigger);

}  // namespace vorn::keyboard

template <>
struct fmt::formatter<vorn::keyboard::CustomAction> : fmt::formatter<std::string_view> {
  auto format(vorn::keyboard::CustomAction action, fmt::format_context& ctx) const {
    return fmt::formatter<std::string_view>::format(vorn::keyboard::custom_action_name(action),
                                                    ctx);
  }
};
