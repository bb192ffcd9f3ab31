/*
 * Gives custom actions their names and default keystrokes, and finds the one keystroke that stands
 * for a keymap trigger. An action's number serves both as its tag and as its index in the table,
 * so the table must keep the order of the enum. The table's size also bounds `next`, whose walk
 * from `NewTab` fills the map that `custom_action_from` searches. `trigger_to_keystroke` ties
 * these together: it turns a tag into an action, the action into its table entry, and the entry's
 * text into a parsed keystroke.
 */
#include "app/util/custom_action.h"

#include <array>
#include <unordered_map>

#include "base/fatal.h"

namespace vorn::util {
namespace {

// Both views point at string literals, so they stay valid for the whole run.
struct CustomActionEntry {
  std::string_view name;
  // In the form `Keystroke::parse` reads.
  std::optional<std::string_view> default_keystroke;
};

// Indexed by tag. The keystroke texts keep their mixed word order and upper-case keys: they
// are handed to the parser as they stand.
constexpr std::array<CustomActionEntry, 60> kCustomActions = {{
    {"NewTab", "cmd-t"},
    {"ShowAboutVorn", std::nullopt},
    {"ShowPreferences", "cmd-,"},
    {"ShowKeybindings", std::nullopt},
    {"ShowAppearance", std::nullopt},
    {"ReferAFriend", std::nullopt},
    {"ViewChangelog", std::nullopt},
    {"FocusInput", "cmd-l"},
    {"ClearBlocks", "cmd-k"},
    {"AddNextOccurrence", "ctrl-g"},
    {"AddCursorAbove", "ctrl-shift-up"},
    {"AddCursorBelow", "ctrl-shift-down"},
    {"CycleNextSession", "ctrl-tab"},
    {"CyclePrevSession", "ctrl-shift-tab"},
    {"Cut", "cmd-x"},
    {"Copy", "cmd-c"},
    {"Paste", "cmd-v"},
    {"Undo", "cmd-z"},
    {"Redo", "cmd-shift-Z"},
    {"CommandPalette", "cmd-p"},
    {"AISearch", "ctrl-`"},
    {"ClearEditor", "ctrl-c"},
    {"Find", "cmd-f"},
    {"SelectAll", "cmd-a"},
    {"Workflows", "ctrl-shift-R"},
    {"HistorySearch", "ctrl-r"},
    {"SaveCurrentConfig", std::nullopt},
    {"History", "up"},
    {"IncreaseFontSize", "shift-cmd-+"},
    {"DecreaseFontSize", "shift-cmd-_"},
    {"ResetFontSize", "cmd-0"},
    {"RenameTab", std::nullopt},
    {"SplitPaneRight", "cmd-d"},
    {"SplitPaneLeft", std::nullopt},
    {"SplitPaneUp", std::nullopt},
    {"SplitPaneDown", "cmd-shift-D"},
    {"MoveTabLeft", "shift-ctrl-left"},
    {"MoveTabRight", "shift-ctrl-right"},
    {"ActivateNextTab", "shift-cmd-}"},
    {"ActivatePreviousTab", "shift-cmd-{"},
    {"ActivateNextPane", "cmd-]"},
    {"ActivatePreviousPane", "cmd-["},
    {"NavigationPalette", "cmd-shift-P"},
    {"SelectBlockAbove", "cmd-up"},
    {"SelectBlockBelow", "cmd-down"},
    {"SelectAllBlocks", std::nullopt},
    {"CreateBlockPermalink", "cmd-shift-S"},
    {"ToggleBookmarkBlock", "cmd-b"},
    {"FindWithinBlock", std::nullopt},
    {"CopyBlock", std::nullopt},
    {"CopyBlockCommand", "cmd-shift-C"},
    {"CopyBlockOutput", "cmd-alt-shift-C"},
    {"ViewSharedBlocks", std::nullopt},
    {"CloseTab", std::nullopt},
    {"CloseOtherTabs", std::nullopt},
    {"CloseTabsRight", std::nullopt},
    {"ToggleMaximizePane", "cmd-shift-enter"},
    {"LaunchConfigPalette", "ctrl-cmd-l"},
    {"TriggerWelcomeBlock", std::nullopt},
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

// The index is not checked here: the action must have a row in the table, which holds for whatever
// `custom_action_from` returns.
const CustomActionEntry& entry(CustomAction action) {
  return kCustomActions[static_cast<size_t>(action)];
}

// Built once, on first use; a function-local static is initialised exactly once even when
// threads race to it.
const std::unordered_map<int64_t, CustomAction>& custom_tag_to_action() {
  // The map is not changed after it is built, so threads can read it without a lock.
  static const std::unordered_map<int64_t, CustomAction> map = [] {
    std::unordered_map<int64_t, CustomAction> built;
    // With 60 rows this adds the tags 0 to 59 and stops when `next` has nothing more to give.
    for (std::optional<CustomAction> action = CustomAction::NewTab; action;
         action = next(*action)) {
      built.insert_or_assign(static_cast<int64_t>(*action), *action);
    }
    return built;
  }();
  return map;
}

std::optional<vuvodo::Keystroke> parse_default(std::optional<std::string_view> text) {
  if (!text) {
    return std::nullopt;
  }
  auto keystroke = vuvodo::Keystroke::parse(*text);
  // A text that does not parse gives the same result as an action without a default: no keystroke.
  if (!keystroke) {
    return std::nullopt;
  }
  return std::move(*keystroke);
}

}  // namespace

// A tag outside the map goes to `base::fatal` instead of being reported to the caller, so pass
// only tags of known actions.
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
  // With 60 rows, 58 leads to 59, and 59 leads to nothing. An enumerator without a row would never
  // be reached, and its tag would be missing from the map.
  if (number + 1 >= static_cast<int64_t>(kCustomActions.size())) {
    return std::nullopt;
  }
  return static_cast<CustomAction>(number + 1);
}

// The view points into the constant table, so the caller may keep it.
std::string_view custom_action_name(CustomAction action) { return entry(action).name; }

// Tests the trigger's alternatives in turn; a result of no keystroke can mean an empty sequence,
// an action without a default or a kind of trigger not listed here.
std::optional<vuvodo::Keystroke> trigger_to_keystroke(const vuvodo::Trigger& trigger) {
  using vuvodo::Trigger;
  if (const auto* sequence = std::get_if<Trigger::Keystrokes>(&trigger.value)) {
    // `front()` on an empty vector is undefined, so this case must be ruled out first.
    if (sequence->keystrokes.empty()) {
      return std::nullopt;
    }
    // Only the first keystroke of a longer sequence is given.
    return sequence->keystrokes.front();
  }
  if (const auto* standard = std::get_if<Trigger::Standard>(&trigger.value)) {
    // `at` throws on a number past the table instead of reading beyond it. Number 4, Quit, gives
    // "cmd-q".
    return parse_default(kStandardActionKeystrokes.at(static_cast<size_t>(standard->action)));
  }
  // Tag 0 leads to "cmd-t", while tag 1 has no default and so gives no keystroke.
  if (const auto* custom = std::get_if<Trigger::Custom>(&trigger.value)) {
    // Tags travel unsigned through the keymap; a negative one wraps past every known tag.
    return parse_default(
        entry(custom_action_from(static_cast<int64_t>(custom->tag))).default_keystroke);
  }
  return std::nullopt;
}

}  // namespace vorn::util
