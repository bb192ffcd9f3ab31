/*
 * Turns menu actions, their numeric tags and keymap triggers into one another, and into the
 * keystrokes that fire them. Two constant tables hold the defaults as text, one row per action,
 * and the action's number is the row index, so table order and enum order must agree. A trigger is
 * first resolved to its kind. A sequence yields its own keys, while a standard or custom action is
 * looked up in a list of keystrokes parsed from its table on first use. The walk from one action
 * to the next takes its end from the custom table's size, and the tag map is built by that walk,
 * so both follow the table when it grows.
 */
#include "app/settings/keyboard/custom_action.h"

#include <array>
#include <functional>
#include <unordered_map>
#include <vector>

#include "base/fatal.h"

namespace vorn::keyboard {
namespace {

// One row of the custom action table. Nothing in the row records its number, so a new action needs
// an enumerator with the next number, a row at the same position and a larger array size. Two
// swapped rows would still compile, but each action would then get the other's name, keys and
// registration. The string views point at literals, which live as long as the program, so copies
// of them stay valid.
struct CustomActionEntry {
  // Handed out by `custom_action_name`, and through it by the `fmt` formatter. The tests require
  // the names to be distinct.
  std::string_view name;
  // In the form `Keystroke::parse` reads.
  std::optional<std::string_view> default_keystroke;
  // The default lets a row stop after its keystroke, as NewTab and CreateNotebook do.
  std::optional<CustomActionRegistration> registration = std::nullopt;
};

// Indexed by tag. The keystroke texts keep their mixed word order and upper-case keys: they
// are handed to the parser as they stand.
constexpr std::array<CustomActionEntry, 60> kCustomActions = {{
    {"NewTab", "cmd-t"},
    {"ShowAboutVorn", std::nullopt,
     CustomActionRegistration{"workspace:show_settings_about_page", "About Vorn", "About Vorn"}},
    {"ShowPreferences", "cmd-,",
     CustomActionRegistration{"workspace:show_settings_account_page", "Preferences...",
                              "Preferences..."}},
    {"ShowKeybindings", std::nullopt,
     CustomActionRegistration{"workspace:show_settings_keyboard_shortcuts_page",
                              "Keyboard Shortcuts...", "Keyboard Shortcuts..."}},
    {"ShowAppearance", std::nullopt,
     CustomActionRegistration{"workspace:show_settings_appearance_page", "Appearance...",
                              "Appearance..."}},
    {"ReferAFriend", std::nullopt,
     CustomActionRegistration{"workspace:show_invite_modal", "Invite People...", std::nullopt}},
    {"ViewChangelog", std::nullopt,
     CustomActionRegistration{"workspace:view_changelog", "View latest changelog", std::nullopt}},
    {"FocusInput", "cmd-l",
     CustomActionRegistration{"terminal:focus_input", "Focus terminal input", std::nullopt}},
    {"ClearBlocks", "cmd-k", CustomActionRegistration{std::nullopt, "Clear Blocks", std::nullopt}},
    {"AddNextOccurrence", "ctrl-g",
     CustomActionRegistration{std::nullopt, "Add Next Occurence", std::nullopt}},
    {"AddCursorAbove", "ctrl-shift-up",
     CustomActionRegistration{"editor_view:add_cursor_above", "Add cursor above", std::nullopt}},
    {"AddCursorBelow", "ctrl-shift-down",
     CustomActionRegistration{"editor_view:add_cursor_below", "Add cursor below", std::nullopt}},
    {"CycleNextSession", "ctrl-tab",
     CustomActionRegistration{std::nullopt, "Switch to next tab", std::nullopt}},
    {"CyclePrevSession", "ctrl-shift-tab",
     CustomActionRegistration{std::nullopt, "Switch to previous tab", std::nullopt}},
    {"Cut", "cmd-x", CustomActionRegistration{std::nullopt, "Cut", std::nullopt}},
    {"Copy", "cmd-c", CustomActionRegistration{"terminal:copy", "Copy", std::nullopt}},
    {"Paste", "cmd-v", CustomActionRegistration{"terminal:paste", "Paste", std::nullopt}},
    {"Undo", "cmd-z", CustomActionRegistration{std::nullopt, "Undo", std::nullopt}},
    {"Redo", "cmd-shift-Z", CustomActionRegistration{std::nullopt, "Redo", std::nullopt}},
    {"CommandPalette", "cmd-p",
     CustomActionRegistration{"workspace:toggle_command_palette", "Command Palette",
                              "Command Palette"}},
    {"AISearch", "ctrl-`",
     CustomActionRegistration{"input:toggle_natural_language_command_search", "A.I. Command Search",
                              std::nullopt}},
    {"ClearEditor", "ctrl-c",
     CustomActionRegistration{"editor_view:clear_buffer", "Clear command editor", std::nullopt}},
    {"Find", "cmd-f", CustomActionRegistration{"terminal:find", "Find", std::nullopt}},
    {"SelectAll", "cmd-a",
     CustomActionRegistration{"editor_view:select_all", "Select all", std::nullopt}},
    {"Workflows", "ctrl-shift-R",
     CustomActionRegistration{"input:toggle_workflows", "Workflows", std::nullopt}},
    {"HistorySearch", "ctrl-r",
     CustomActionRegistration{"input:search_command_history", "History Search", std::nullopt}},
    {"SaveCurrentConfig", std::nullopt,
     CustomActionRegistration{"workspace:open_launch_config_save_modal",
                              "Save new launch configuration", std::nullopt}},
    {"History", "up", CustomActionRegistration{std::nullopt, "Show History", std::nullopt}},
    {"IncreaseFontSize", "shift-cmd-+",
     CustomActionRegistration{std::nullopt, "Increase font size", std::nullopt}},
    {"DecreaseFontSize", "shift-cmd-_",
     CustomActionRegistration{std::nullopt, "Decrease font size", std::nullopt}},
    {"ResetFontSize", "cmd-0",
     CustomActionRegistration{"workspace:reset_font_size", "Reset font size to default",
                              std::nullopt}},
    {"RenameTab", std::nullopt,
     CustomActionRegistration{"workspace:rename_active_tab", "Rename the current tab",
                              std::nullopt}},
    {"SplitPaneRight", "cmd-d",
     CustomActionRegistration{"pane_group:add_right", "Split pane right", std::nullopt}},
    {"SplitPaneLeft", std::nullopt,
     CustomActionRegistration{"pane_group:add_left", "Split pane left", std::nullopt}},
    {"SplitPaneUp", std::nullopt,
     CustomActionRegistration{"pane_group:add_up", "Split pane up", std::nullopt}},
    {"SplitPaneDown", "cmd-shift-D",
     CustomActionRegistration{"pane_group:add_down", "Split pane down", std::nullopt}},
    {"MoveTabLeft", "shift-ctrl-left",
     CustomActionRegistration{"workspace:move_tab_left", "Move tab left", std::nullopt}},
    {"MoveTabRight", "shift-ctrl-right",
     CustomActionRegistration{"workspace:move_tab_right", "Move tab right", std::nullopt}},
    {"ActivateNextTab", "shift-cmd-}"},
    {"ActivatePreviousTab", "shift-cmd-{"},
    {"ActivateNextPane", "cmd-]",
     CustomActionRegistration{"pane_group:navigate_next", "Activate next pane", std::nullopt}},
    {"ActivatePreviousPane", "cmd-[",
     CustomActionRegistration{"pane_group:navigate_prev", "Activate previous pane", std::nullopt}},
    {"NavigationPalette", "cmd-shift-P",
     CustomActionRegistration{"workspace:toggle_navigation_palette", "Navigation Palette",
                              "Navigation Palette"}},
    {"SelectBlockAbove", "cmd-up",
     CustomActionRegistration{"terminal:select_previous_block", "Select previous block",
                              std::nullopt}},
    {"SelectBlockBelow", "cmd-down",
     CustomActionRegistration{"terminal:select_next_block", "Select next block", std::nullopt}},
    {"SelectAllBlocks", std::nullopt,
     CustomActionRegistration{"terminal:select_all_blocks", "Select all blocks", std::nullopt}},
    {"CreateBlockPermalink", "cmd-shift-S",
     CustomActionRegistration{"terminal:open_share_modal", "Share selected block", std::nullopt}},
    {"ToggleBookmarkBlock", "cmd-b",
     CustomActionRegistration{"terminal:bookmark_selected_block", "Bookmark selected block",
                              std::nullopt}},
    {"FindWithinBlock", std::nullopt,
     CustomActionRegistration{"terminal:find", "Find within selected block", std::nullopt}},
    {"CopyBlock", std::nullopt,
     CustomActionRegistration{"terminal:copy", "Copy Command and Output", std::nullopt}},
    {"CopyBlockCommand", "cmd-shift-C",
     CustomActionRegistration{"terminal:copy_commands", "Copy command", std::nullopt}},
    {"CopyBlockOutput", "cmd-alt-shift-C",
     CustomActionRegistration{"terminal:copy_outputs", "Copy command output", std::nullopt}},
    {"ViewSharedBlocks", std::nullopt,
     CustomActionRegistration{"workspace:show_settings_shared_blocks_page", "View Shared Blocks...",
                              "View Shared Blocks..."}},
    {"CloseTab", std::nullopt,
     CustomActionRegistration{"workspace:close_active_tab", "Close the current tab", std::nullopt}},
    {"CloseOtherTabs", std::nullopt,
     CustomActionRegistration{"workspace:close_other_tabs", "Close other tabs", std::nullopt}},
    {"CloseTabsRight", std::nullopt,
     CustomActionRegistration{"workspace:close_tabs_right_active_tab", "Close tabs to the right",
                              std::nullopt}},
    {"ToggleMaximizePane", "cmd-shift-enter",
     CustomActionRegistration{"pane_group:toggle_maximize_pane", "Toggle Maximize Active Pane",
                              std::nullopt}},
    {"LaunchConfigPalette", "ctrl-cmd-l",
     CustomActionRegistration{"workspace:toggle_launch_config_palette",
                              "Launch configuration palette", std::nullopt}},
    {"TriggerWelcomeBlock", std::nullopt,
     CustomActionRegistration{std::nullopt, "Trigger the welcome block to appear", std::nullopt}},
    {"CreateNotebook", std::nullopt},
}};

// Indexed by `StandardAction`'s number.
constexpr std::array<std::optional<std::string_view>, 9> kStandardActionKeystrokes = {{
    "cmd-w",       // Close
    "cmd-h",       // Hide
    "cmd-alt-h",   // HideOtherApps
    std::nullopt,  // ShowAllApps
    "cmd-q",       // Quit
    std::nullopt,  // Zoom
    std::nullopt,  // Minimize
    std::nullopt,  // BringAllToFront
    "cmd-ctrl-f",  // ToggleFullScreen
}};

// Returns a reference into the constant table, so it stays valid for the whole run.
const CustomActionEntry& entry(CustomAction action) {
  // The index is not checked: `action` must be one of the listed enumerators, 0 to 59. A raw
  // number has to pass through `custom_action_from` first, which stops on any other value.
  return kCustomActions[static_cast<size_t>(action)];
}

// Built once, on first use; a function-local static is initialised exactly once even when
// threads race to it.
const std::unordered_map<int64_t, CustomAction>& custom_tag_to_action() {
  static const std::unordered_map<int64_t, CustomAction> map = [] {
    std::unordered_map<int64_t, CustomAction> built;
    // The walk reaches every action only because NewTab has the lowest number, 0, and the numbers
    // have no gaps. `next` returns none after the last row, which ends the loop.
    for (std::optional<CustomAction> action = CustomAction::NewTab; action;
         action = next(*action)) {
      built.insert_or_assign(static_cast<int64_t>(*action), *action);
    }
    return built;
  }();
  return map;
}

// A row without a default and a text the parser rejects both come out as none, and the parse error
// is dropped here. The EveryDefaultParses test tells the two apart by listing the tags that may
// lack a key.
std::optional<vuvodo::Keystroke> parse_default(std::optional<std::string_view> text) {
  if (!text) {
    return std::nullopt;
  }
  auto keystroke = vuvodo::Keystroke::parse(*text);
  if (!keystroke) {
    return std::nullopt;
  }
  return std::move(*keystroke);
}

// Each table's keystrokes parsed once: the menus ask for them on every key press.
template <typename Entries, typename TextOf>
std::vector<std::optional<vuvodo::Keystroke>> parse_defaults(const Entries& entries,
                                                             TextOf text_of) {
  // Slot i holds the result for row i, with rows that have no keystroke kept as none. Skipping
  // those would shift the later slots and break lookup by action number.
  std::vector<std::optional<vuvodo::Keystroke>> parsed;
  parsed.reserve(entries.size());
  // `std::invoke` accepts both a callable and a pointer to a data member. With `std::identity` the
  // row itself is the text; with `&CustomActionEntry::default_keystroke` that field is read from
  // the row.
  for (const auto& row : entries) parsed.push_back(parse_default(std::invoke(text_of, row)));
  return parsed;
}

const std::optional<vuvodo::Keystroke>& standard_default_keystroke(vuvodo::StandardAction action) {
  // Filled on the first call and not changed afterwards, so the returned reference stays good and
  // callers can share it.
  static const std::vector<std::optional<vuvodo::Keystroke>> parsed =
      parse_defaults(kStandardActionKeystrokes, std::identity());
  // `at` throws `std::out_of_range` for a number past the table's nine rows, so a new standard
  // action needs a row here too.
  return parsed.at(static_cast<size_t>(action));
}

// The lookup by index is unchecked, unlike the one for standard actions. `trigger_keystrokes` gets
// its action from `custom_action_from`, which lets only known tags through.
const std::optional<vuvodo::Keystroke>& custom_default_keystroke(CustomAction action) {
  static const std::vector<std::optional<vuvodo::Keystroke>> parsed =
      parse_defaults(kCustomActions, &CustomActionEntry::default_keystroke);
  return parsed[static_cast<size_t>(action)];
}

}  // namespace

// The gate between raw tags and the enum. Casting a number straight to CustomAction would compile
// for any value and then index outside the tables. Here 18 gives Redo, while 60 and -1 are not in
// the map and end in the fatal call.
CustomAction custom_action_from(int64_t tag) {
  const auto& map = custom_tag_to_action();
  auto found = map.find(tag);
  if (found == map.end()) {
    base::fatal("All custom actions are handled.");
  }
  return found->second;
}

std::optional<CustomAction> next(CustomAction action) {
  const auto number = static_cast<int64_t>(action);
  // The table's size is the limit: from 58 the next number is 59, below 60, so CreateNotebook
  // follows; from 59 it would be 60, so the result is none.
  if (number + 1 >= static_cast<int64_t>(kCustomActions.size())) {
    return std::nullopt;
  }
  return static_cast<CustomAction>(number + 1);
}

std::string_view custom_action_name(CustomAction action) { return entry(action).name; }

// Returns a copy, whose text still points at the table's literals.
std::optional<CustomActionRegistration> custom_action_registration(CustomAction action) {
  return entry(action).registration;
}

// Each kind of trigger takes its own branch, and an empty trigger matches none of them. A custom
// trigger with tag 18 becomes Redo, whose slot 18 holds the parsed form of "cmd-shift-Z", so the
// result is that one keystroke. A custom trigger with an unknown tag does not give an empty list:
// it stops the program.
std::vector<vuvodo::Keystroke> trigger_keystrokes(const vuvodo::Trigger& trigger) {
  using vuvodo::Trigger;
  if (const auto* sequence = std::get_if<Trigger::Keystrokes>(&trigger.value)) {
    // Copied whole, in the order the keys are pressed; an empty sequence gives an empty list.
    return sequence->keystrokes;
  }
  // Assigned by copy from the shared parsed lists, so moving out of it below leaves those lists
  // intact.
  std::optional<vuvodo::Keystroke> sole;
  if (const auto* standard = std::get_if<Trigger::Standard>(&trigger.value)) {
    sole = standard_default_keystroke(standard->action);
  } else if (const auto* custom = std::get_if<Trigger::Custom>(&trigger.value)) {
    // Tags travel unsigned through the keymap; a negative one wraps past every known tag.
    sole = custom_default_keystroke(custom_action_from(static_cast<int64_t>(custom->tag)));
  }
  // Reached with nothing both for an empty trigger and for an action without a default, such as
  // RenameTab.
  if (!sole) return {};
  return {std::move(*sole)};
}

std::optional<vuvodo::Keystroke> trigger_to_keystroke(const vuvodo::Trigger& trigger) {
  std::vector<vuvodo::Keystroke> keystrokes = trigger_keystrokes(trigger);
  // Covers both none and too many: an action without a key gives size 0, and ctrl-a followed by
  // ctrl-b gives size 2. A sequence of just ctrl-a has size 1 and is shown.
  if (keystrokes.size() != 1) return std::nullopt;
  return std::move(keystrokes.front());
}

}  // namespace vorn::keyboard
