/*
 * Builds the terminal view's bindings as separate lists and hands them to the application in a
 * fixed order: plain bindings through add_bindings, then named "terminal:" actions through
 * register_actions. register_bindings chooses among the lists by the channel and flags in its
 * options, so the builders themselves read no global state. Each entry joins a trigger, an action
 * and a context expression, and the context decides which meaning a shared key has at a given
 * moment. The names in those expressions are plain text and have to match the ones put into the
 * view's keymap context.
 */
#include "app/terminal/view/terminal_bindings.h"

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "app/config/channel_state.h"
#include "app/config/flag_states.h"
#include "app/settings/keyboard/custom_action.h"
#include "app/settings/keyboard/menu_bound_action.h"
#include "app/terminal/elements/terminal_action.h"
#include "app/terminal/model/input/key_encoding.h"
#include "ui/keymap/binding.h"
#include "ui/keymap/registered_action.h"

namespace vorn::terminal {

namespace {

namespace ta = terminal_action;
using keyboard::CustomAction;
using vuvodo::Binding;
using vuvodo::RegisteredAction;

// Has no IME clause, so what is bound under it also matches while an input method is composing
// text.
constexpr std::string_view kTerminal = "Terminal";
// The default of key(): arrows, Backspace and the like stay with the input method while it is
// open.
constexpr std::string_view kNoIme = "Terminal && !IMEOpen";
// The block list's own keys, which a running program reads instead while it has the keys.
constexpr std::string_view kBlockListKeys = "Terminal && !IMEOpen && !TerminalView_KeysToProgram";
// The counterpart of kBlockListKeys: with no IME open exactly one of the two holds, so one
// keystroke can be bound under each without both matching.
constexpr std::string_view kProgramKeys = "Terminal && !IMEOpen && TerminalView_KeysToProgram";
// The name is set when the block list has height, so these actions have at least something to move
// through.
constexpr std::string_view kNonEmpty = "Terminal && TerminalView_NonEmptyBlockList";
// The cardinality is None, One or Many, so this holds for one selected block as well as for
// several.
constexpr std::string_view kAnySelected =
    "Terminal && TerminalView_BlockSelectionCardinality != None";
// A range of two blocks, such as 3 to 4, is Many and does not match.
constexpr std::string_view kOneSelected =
    "Terminal && TerminalView_BlockSelectionCardinality == One";

// Menu items carry the terminal's own action type, not one of its alternatives.
constexpr auto named_on_menu = &keyboard::named_on_menu<TerminalAction>;

// The action is taken as the whole variant, so callers can pass an alternative such as ta::Up{}
// and let it convert.
Binding key(std::string_view keystrokes, TerminalAction action, std::string_view context = kNoIme) {
  return Binding::make(keystrokes, std::move(action), context);
}

// The name is what a user's own trigger is stored under; the keystrokes are the trigger until one
// is set. Keystrokes come before the context, and both are string views, so swapping them still
// compiles.
RegisteredAction named(std::string_view name, std::string_view description, TerminalAction action,
                       std::string_view keystrokes, std::string_view context) {
  return RegisteredAction::make(name, description, std::move(action))
      .with_context(context)
      .with_key_binding(keystrokes);
}

// A scroll past either end of any block list: it stops at the end.
constexpr float kWholeBlockList = 1e9f;

// These have no "terminal:" name, so a custom trigger set by name does not reach them. A positive
// Scroll delta goes towards the start of the list and a negative one towards its end, which is why
// Home is positive and End negative.
std::vector<Binding> fixed_bindings() {
  return {
      key("up", ta::Up{}, kBlockListKeys),
      key("down", ta::Down{}, kBlockListKeys),
      // Only the final character: the prefix follows the cursor-key mode when sent.
      key("left", ta::UserInputSequence{"D"}),
      key("right", ta::UserInputSequence{"C"}),
      key("home", ta::UserInputSequence{"H"}),
      key("end", ta::UserInputSequence{"F"}),
      key("numpadenter", ta::KeyDown{"\r"}),
      key("backspace", ta::ControlSequence{"\x7f"}),
      key("insert", ta::ControlSequence{"\x1b[2~"}),
      key("delete", ta::ControlSequence{"\x1b[3~"}),
      key("pageup", ta::PageUp{}),
      key("pagedown", ta::PageDown{}),
      // Shift with the page keys scrolls the blocks while the input has the plain keys, and
      // Shift+Home and Shift+End go to either end, as in other Linux terminals. In the command
      // input Shift+Home and Shift+End select, as in Linux text fields, so Ctrl+Shift+Home and
      // Ctrl+Shift+End go to either end from there too.
      key("shift-pageup", ta::PageUp{}),
      key("shift-pagedown", ta::PageDown{}),
      key("shift-home", ta::Scroll{kWholeBlockList}, kBlockListKeys),
      key("shift-end", ta::Scroll{-kWholeBlockList}, kBlockListKeys),
      key("ctrl-shift-home", ta::Scroll{kWholeBlockList}),
      key("ctrl-shift-end", ta::Scroll{-kWholeBlockList}),
      Binding::custom(static_cast<std::uint64_t>(CustomAction::ClearBlocks),
                      TerminalAction(ta::ClearBuffer{}), "Clear Blocks",
                      "Terminal && !IMEOpen && TerminalView_NonEmptyBlockList"),
  };
}

// Ctrl with a digit that is a control code reaches a running program as that code, before the
// window's own Ctrl+digit keys (the tabs) take it.
std::vector<Binding> control_code_bindings() {
  // Digits without a control code get no binding and stay free for the window: 2 to 8 are bound
  // here, while 0, 1 and 9 are skipped.
  std::vector<Binding> bindings;
  for (const char digit : std::string_view("0123456789")) {
    const std::string key_name(1, digit);
    // The test below has to be on the optional and not on the code: Ctrl+2 gives code 0, which is
    // a valid byte to send.
    const std::optional<uint8_t> code = keystroke_to_c0_control_code(key_name, {.ctrl = true});
    if (!code) continue;
    // The count constructor keeps a zero byte as a string of length one, where building from a C
    // string would give an empty one and send nothing.
    bindings.push_back(key("ctrl-" + key_name,
                           ta::ControlSequence{std::string(1, static_cast<char>(*code))},
                           kProgramKeys));
  }
  return bindings;
}

// Keys for the Integration channel. Its Cmd+K repeats the one in block_actions_on_keys with the
// same action and context, and is the sole Cmd+K when the menu variant of the block actions is
// registered instead.
std::vector<Binding> integration_bindings() {
  return {
      key("cmd-l", ta::FocusInputAndClearSelection{}, kTerminal),
      key("cmd-f", ta::ShowFindBar{}, kTerminal),
      key("cmd-k", ta::ClearBuffer{}),
      key("cmd-d", ta::SplitRight{}),
      key("cmd-shift-D", ta::SplitDown{}),
  };
}

// Registered whatever the flags are. terminal:find and terminal:copy can get a second registration
// from block_actions_on_menus, under another menu item and a narrower context.
std::vector<RegisteredAction> always_named() {
  std::vector<RegisteredAction> actions;
  actions.push_back(named_on_menu("terminal:focus_input", "Focus terminal input",
                                  ta::FocusInputAndClearSelection{}, CustomAction::FocusInput,
                                  kTerminal));
  actions.push_back(
      named_on_menu("terminal:paste", "Paste", ta::Paste{}, CustomAction::Paste, kNoIme));
  actions.push_back(named_on_menu("terminal:copy", "Copy", ta::Copy{}, CustomAction::Copy, kNoIme));
  actions.push_back(named("terminal:reinput_commands", "Reinput selected commands",
                          ta::ReinputCommands{}, "cmd-i", kAnySelected));
  // The keystrokes written here are not always those the keymap ends up with: this one is
  // registered as ctrl-alt-shift-I, while cmd-i above stays as it is. The lists in the test show
  // the resulting triggers.
  actions.push_back(named("terminal:reinput_commands_with_sudo",
                          "Reinput selected commands as root", ta::ReinputCommandsWithSudo{},
                          "cmd-shift-I", kAnySelected));
  // Its menu item replaces the key it would otherwise have.
  actions.push_back(
      named_on_menu("terminal:find", "Find", ta::ShowFindBar{}, CustomAction::Find, kTerminal));
  // Ends up in the keymap as ctrl-up, and its partner below as ctrl-down. Both yield to a running
  // program that has the keys.
  actions.push_back(named("terminal:select_bookmark_up", "Select the closest bookmark up",
                          ta::SelectBookmarkUp{}, "alt-up", kBlockListKeys));
  actions.push_back(named("terminal:select_bookmark_down", "Select the closest bookmark down",
                          ta::SelectBookmarkDown{}, "alt-down", kBlockListKeys));
  return actions;
}

// The alternative to block_actions_on_keys, with menu items as triggers. It has no
// terminal:clear_lines; clearing stays reachable through the Clear Blocks item in fixed_bindings.
std::vector<RegisteredAction> block_actions_on_menus() {
  std::vector<RegisteredAction> actions;
  actions.push_back(named_on_menu("terminal:select_previous_block", "Select previous block",
                                  ta::SelectPriorBlock{}, CustomAction::SelectBlockAbove,
                                  kNonEmpty));
  actions.push_back(named_on_menu("terminal:select_next_block", "Select next block",
                                  ta::SelectNextBlock{}, CustomAction::SelectBlockBelow,
                                  kNonEmpty));
  // Sharing takes a single block, so this asks for One where its neighbours accept several.
  actions.push_back(named_on_menu("terminal:open_share_modal", "Share selected block",
                                  ta::OpenShareModal{}, CustomAction::CreateBlockPermalink,
                                  kOneSelected));
  actions.push_back(named_on_menu("terminal:bookmark_selected_block", "Bookmark selected block",
                                  ta::BookmarkSelectedBlock{}, CustomAction::ToggleBookmarkBlock,
                                  kAnySelected));
  // A second registration of terminal:find, limited to when blocks are selected. A custom trigger
  // for the name changes both.
  actions.push_back(named_on_menu("terminal:find", "Find within selected block", ta::ShowFindBar{},
                                  CustomAction::FindWithinBlock, kAnySelected));
  actions.push_back(named_on_menu("terminal:copy", "Copy Command and Output", ta::Copy{},
                                  CustomAction::CopyBlock, kAnySelected));
  actions.push_back(named_on_menu("terminal:copy_outputs", "Copy command output", ta::CopyOutputs{},
                                  CustomAction::CopyBlockOutput, kAnySelected));
  actions.push_back(named_on_menu("terminal:copy_commands", "Copy command", ta::CopyCommands{},
                                  CustomAction::CopyBlockCommand, kAnySelected));
  return actions;
}

// Reuses the names of the menu variant where the action is the same, so a user's trigger for such
// a name holds under either setting. The two lists are never registered together.
std::vector<RegisteredAction> block_actions_on_keys() {
  std::vector<RegisteredAction> actions;
  actions.push_back(named("terminal:select_previous_block", "Select previous block",
                          ta::SelectPriorBlock{}, "cmd-up", kTerminal));
  actions.push_back(
      named("terminal:clear_lines", "Clear blocks", ta::ClearBuffer{}, "cmd-k", kNoIme));
  actions.push_back(named("terminal:select_next_block", "Select next block", ta::SelectNextBlock{},
                          "cmd-down", kTerminal));
  actions.push_back(named("terminal:open_share_modal", "Share selected block", ta::OpenShareModal{},
                          "cmd-shift-S", kOneSelected));
  actions.push_back(named("terminal:bookmark_selected_block", "Bookmark selected block",
                          ta::BookmarkSelectedBlock{}, "cmd-b", kAnySelected));
  // Registered as ctrl-alt-shift-O, which keeps it apart from terminal:copy_commands on
  // ctrl-alt-shift-C.
  actions.push_back(named("terminal:copy_outputs", "Copy command outputs", ta::CopyOutputs{},
                          "cmd-alt-shift-C", kAnySelected));
  actions.push_back(named("terminal:copy_commands", "Copy commands", ta::CopyCommands{},
                          "cmd-shift-C", kAnySelected));
  return actions;
}

// Select-all is registered twice because two menu items fire it; the second asks for a non-empty
// block list and the first does not.
std::vector<RegisteredAction> multi_block_actions() {
  std::vector<RegisteredAction> actions;
  actions.push_back(named_on_menu("terminal:select_all_blocks", "Select all blocks",
                                  ta::SelectAllBlocks{}, CustomAction::SelectAll, kNoIme));
  actions.push_back(named_on_menu("terminal:select_all_blocks", "Select all blocks",
                                  ta::SelectAllBlocks{}, CustomAction::SelectAllBlocks,
                                  "Terminal && !IMEOpen && TerminalView_NonEmptyBlockList"));
  actions.push_back(named("terminal:expand_block_selection_above", "Expand selected blocks above",
                          ta::ExpandBlockSelectionAbove{}, "shift-up", kBlockListKeys));
  actions.push_back(named("terminal:expand_block_selection_below", "Expand selected blocks below",
                          ta::ExpandBlockSelectionBelow{}, "shift-down", kBlockListKeys));
  return actions;
}

}  // namespace

// The initialisers are positional and three of them are bools, so their order must follow the
// struct's fields; a swap would compile and turn on the wrong lists.
TerminalBindingOptions TerminalBindingOptions::current() {
  return {channel::ChannelState::channel(),
          features::is_enabled(features::FeatureFlag::SupportFileLink),
          features::is_enabled(features::FeatureFlag::NewMacMenus),
          features::is_enabled(features::FeatureFlag::MultiBlockSelections)};
}

void init(const vuvodo::App& app) { register_bindings(app, TerminalBindingOptions::current()); }

// The order of these calls is the order of the keymap's entries, which the tests compare exactly.
// Calling this twice on one App would add the lists twice.
void register_bindings(const vuvodo::App& app, const TerminalBindingOptions& options) {
  app.add_bindings(fixed_bindings());
  app.add_bindings(control_code_bindings());
  if (options.channel == channel::Channel::Integration) {
    app.add_bindings(integration_bindings());
  }
  if (options.support_file_link) {
    // The true marks a key press: when no link tooltip is open, the view passes Escape on to the
    // terminal instead of dropping it.
    app.add_bindings({key("escape", ta::MaybeDismissToolTip{true}, kTerminal)});
  }
  app.register_actions(always_named());
  // Exactly one of the two variants is registered.
  app.register_actions(options.new_mac_menus ? block_actions_on_menus() : block_actions_on_keys());
  if (options.multi_block_selections) {
    app.register_actions(multi_block_actions());
  }
}

}  // namespace vorn::terminal
