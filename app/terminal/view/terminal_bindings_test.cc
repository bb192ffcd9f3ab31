/*
 * Registers the terminal's bindings on a fresh headless App for chosen options, then reads the
 * keymap back and compares it with lists written out by hand. The lists follow the order in which
 * register_bindings adds its parts, so moving a registration fails a test even if the set of
 * bindings stays the same. Further tests look up single triggers to check their contexts and the
 * bytes they send, and one sets a custom trigger after registration to see which entries follow
 * it.
 */
#include "app/terminal/view/terminal_bindings.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "app/settings/keyboard/custom_action.h"
#include "app/settings/keyboard/keymap_test_support.h"
#include "app/terminal/elements/terminal_action.h"
#include "ui/core/app.h"
#include "ui/core/mutable_app_context.h"
#include "ui/keymap/binding.h"
#include "ui/platform/headless/headless_platform.h"

namespace vorn::terminal {
namespace {

using channel::Channel;
using keyboard::CustomAction;
using keyboard::testing::trigger_text;

using Entry = keyboard::testing::KeymapEntry;
using keyboard::testing::menu_trigger_text;

// A fresh App after the terminal registered its bindings.
class Keymaps {
 public:
  // Members are initialised before the constructor's body runs, so app exists here although it is
  // declared at the end of the class.
  explicit Keymaps(const TerminalBindingOptions& options) { register_bindings(app, options); }

  // Registered actions in the order of registration.
  std::vector<Entry> registered() {
    // The keymap is reached through the mutable context that update() lends to the callback; the
    // entries are returned by value and outlive it.
    return app.update([](vuvodo::MutableAppContext& store) {
      return keyboard::testing::registered_entries(store.keystroke_matcher.keymap());
    });
  }

  // Plain bindings in the order of registration, with their action's debug text.
  std::vector<Entry> plain() {
    return app.update([](vuvodo::MutableAppContext& store) {
      return keyboard::testing::plain_entries(store.keystroke_matcher.keymap());
    });
  }

  // Whether some entry with this trigger text has exactly this context.
  bool has_context(std::string_view trigger, std::string_view context) {
    // Both sides are compared as parsed predicates. The match is on the whole context: "Terminal"
    // does not find a binding made for "Terminal && !IMEOpen".
    const vuvodo::ContextPredicate expected = vuvodo::parse_fixed_context(context);
    return app.update([&](vuvodo::MutableAppContext& store) {
      for (const auto& lens : store.keystroke_matcher.keymap().bindings()) {
        // A trigger may occur more than once with different contexts, so a mismatch goes on to the
        // next entry rather than ending the search.
        if (trigger_text(lens.trigger) == trigger && lens.context == expected) return true;
      }
      return false;
    });
  }

  // The action of the first entry with this trigger text.
  TerminalAction action_for(std::string_view trigger) {
    // The return type is spelled out because the two returns have different types, TerminalAction
    // and Close.
    return app.update([&](vuvodo::MutableAppContext& store) -> TerminalAction {
      for (const auto& lens : store.keystroke_matcher.keymap().bindings()) {
        // Takes for granted that the action behind the trigger is a TerminalAction; the result is
        // dereferenced directly.
        if (trigger_text(lens.trigger) == trigger) return *lens.action->downcast<TerminalAction>();
      }
      // ADD_FAILURE records the failure but does not leave the function, so something must still
      // be returned. Close is a filler that the callers do not expect, so their std::get throws on
      // it.
      ADD_FAILURE() << "no binding for " << trigger;
      return terminal_action::Close{};
    });
  }

  // Must stay above app: members are initialised in declaration order and app's initialiser uses
  // this pointer. It is also destroyed after app.
  std::shared_ptr<vuvodo::headless::HeadlessPlatform> platform =
      std::make_shared<vuvodo::headless::HeadlessPlatform>(
          vuvodo::headless::HeadlessClock::kManual);
  vuvodo::App app = *vuvodo::App::create(platform);
};

// The columns are name, description, action text and trigger; plain bindings have no name. The
// digits 0, 1 and 9 are missing because they have no control code. The scroll distance prints as
// 1000000000 since 1e9 is 1953125 times 512 and so fits a float exactly.
const std::vector<Entry> kFixed = {
    {"", "", "Up", "up"},
    {"", "", "Down", "down"},
    {"", "", "UserInputSequence", "left"},
    {"", "", "UserInputSequence", "right"},
    {"", "", "UserInputSequence", "home"},
    {"", "", "UserInputSequence", "end"},
    {"", "", "KeyDown", "numpadenter"},
    {"", "", "ControlSequence", "backspace"},
    {"", "", "ControlSequence", "insert"},
    {"", "", "ControlSequence", "delete"},
    {"", "", "PageUp", "pageup"},
    {"", "", "PageDown", "pagedown"},
    {"", "", "PageUp", "shift-pageup"},
    {"", "", "PageDown", "shift-pagedown"},
    {"", "", "Scroll { delta: 1000000000 }", "shift-home"},
    {"", "", "Scroll { delta: -1000000000 }", "shift-end"},
    {"", "", "Scroll { delta: 1000000000 }", "ctrl-shift-home"},
    {"", "", "Scroll { delta: -1000000000 }", "ctrl-shift-end"},
    {"", "Clear Blocks", "ClearBuffer", menu_trigger_text(CustomAction::ClearBlocks)},
    {"", "", "ControlSequence", "ctrl-2"},
    {"", "", "ControlSequence", "ctrl-3"},
    {"", "", "ControlSequence", "ctrl-4"},
    {"", "", "ControlSequence", "ctrl-5"},
    {"", "", "ControlSequence", "ctrl-6"},
    {"", "", "ControlSequence", "ctrl-7"},
    {"", "", "ControlSequence", "ctrl-8"},
};

// The last trigger shows the normal form of a keystroke: "cmd-shift-D" in the source reads back as
// "shift-cmd-d".
const std::vector<Entry> kIntegration = {
    {"", "", "FocusInputAndClearSelection", "cmd-l"},
    {"", "", "ShowFindBar", "cmd-f"},
    {"", "", "ClearBuffer", "cmd-k"},
    {"", "", "SplitRight", "cmd-d"},
    {"", "", "SplitDown", "shift-cmd-d"},
};

// A single Entry and not a list, so it is wrapped in a vector where it is joined to the others.
// The text includes the flag, so a binding made with false would fail.
const Entry kEscape = {"", "", "MaybeDismissToolTip { from_keybinding: true}", "escape"};

// Descriptions read back in title case: "Focus terminal input" becomes "Focus Terminal Input",
// with small words such as "as" and "the" left alone. Triggers are the resulting ones, so the
// bookmark keys written as alt-up and alt-down appear as ctrl-up and ctrl-down.
const std::vector<Entry> kAlwaysNamed = {
    {"terminal:focus_input", "Focus Terminal Input", "FocusInputAndClearSelection",
     menu_trigger_text(CustomAction::FocusInput)},
    {"terminal:paste", "Paste", "Paste", menu_trigger_text(CustomAction::Paste)},
    {"terminal:copy", "Copy", "Copy", menu_trigger_text(CustomAction::Copy)},
    {"terminal:reinput_commands", "Reinput Selected Commands", "ReinputCommands", "cmd-i"},
    {"terminal:reinput_commands_with_sudo", "Reinput Selected Commands as Root",
     "ReinputCommandsWithSudo", "ctrl-alt-shift-I"},
    {"terminal:find", "Find", "ShowFindBar", menu_trigger_text(CustomAction::Find)},
    {"terminal:select_bookmark_up", "Select the Closest Bookmark Up", "SelectBookmarkUp", "ctrl-up"},
    {"terminal:select_bookmark_down", "Select the Closest Bookmark Down", "SelectBookmarkDown",
     "ctrl-down"},
};

// Holds further entries for terminal:find and terminal:copy, which kAlwaysNamed lists as well;
// joined together, each name appears twice with different triggers.
const std::vector<Entry> kBlockActionsOnMenus = {
    {"terminal:select_previous_block", "Select Previous Block", "SelectPriorBlock",
     menu_trigger_text(CustomAction::SelectBlockAbove)},
    {"terminal:select_next_block", "Select Next Block", "SelectNextBlock",
     menu_trigger_text(CustomAction::SelectBlockBelow)},
    {"terminal:open_share_modal", "Share Selected Block", "OpenShareModal",
     menu_trigger_text(CustomAction::CreateBlockPermalink)},
    {"terminal:bookmark_selected_block", "Bookmark Selected Block", "BookmarkSelectedBlock",
     menu_trigger_text(CustomAction::ToggleBookmarkBlock)},
    {"terminal:find", "Find Within Selected Block", "ShowFindBar",
     menu_trigger_text(CustomAction::FindWithinBlock)},
    {"terminal:copy", "Copy Command and Output", "Copy",
     menu_trigger_text(CustomAction::CopyBlock)},
    {"terminal:copy_outputs", "Copy Command Output", "CopyOutputs",
     menu_trigger_text(CustomAction::CopyBlockOutput)},
    {"terminal:copy_commands", "Copy Command", "CopyCommands",
     menu_trigger_text(CustomAction::CopyBlockCommand)},
};

// Keys with Cmd alone read back unchanged, while those with Cmd and Shift come out as
// ctrl-alt-shift. The two copy actions end on different letters, O and C.
const std::vector<Entry> kBlockActionsOnKeys = {
    {"terminal:select_previous_block", "Select Previous Block", "SelectPriorBlock", "cmd-up"},
    {"terminal:clear_lines", "Clear Blocks", "ClearBuffer", "cmd-k"},
    {"terminal:select_next_block", "Select Next Block", "SelectNextBlock", "cmd-down"},
    {"terminal:open_share_modal", "Share Selected Block", "OpenShareModal", "ctrl-alt-shift-S"},
    {"terminal:bookmark_selected_block", "Bookmark Selected Block", "BookmarkSelectedBlock",
     "cmd-b"},
    {"terminal:copy_outputs", "Copy Command Outputs", "CopyOutputs", "ctrl-alt-shift-O"},
    {"terminal:copy_commands", "Copy Commands", "CopyCommands", "ctrl-alt-shift-C"},
};

// The same name and description appear twice in a row and differ only in the menu item that fires
// them.
const std::vector<Entry> kMultiBlock = {
    {"terminal:select_all_blocks", "Select All Blocks", "SelectAllBlocks",
     menu_trigger_text(CustomAction::SelectAll)},
    {"terminal:select_all_blocks", "Select All Blocks", "SelectAllBlocks",
     menu_trigger_text(CustomAction::SelectAllBlocks)},
    {"terminal:expand_block_selection_above", "Expand Selected Blocks Above",
     "ExpandBlockSelectionAbove", "shift-up"},
    {"terminal:expand_block_selection_below", "Expand Selected Blocks Below",
     "ExpandBlockSelectionBelow", "shift-down"},
};

// Appends the lists from left to right, as the comma fold guarantees, so the arguments must be
// given in registration order.
template <typename... Lists>
std::vector<Entry> joined(const Lists&... lists) {
  std::vector<Entry> out;
  (out.insert(out.end(), lists.begin(), lists.end()), ...);
  return out;
}

// Each case after the first changes one setting that matters, and the last turns on everything to
// check how the lists follow one another. The file link case uses the Dev channel, which shows
// that a channel other than Integration adds no bindings of its own.
TEST(TerminalBindingsTest, RegistrationsByChannelAndFlags) {
  // The options are positional: channel, file links, new menus, multi-block selections.
  const struct {
    const char* name;
    TerminalBindingOptions options;
    std::vector<Entry> plain;
    std::vector<Entry> registered;
  } cases[] = {
      {"stable, no flags",
       {Channel::Stable, false, false, false},
       kFixed,
       joined(kAlwaysNamed, kBlockActionsOnKeys)},
      {"integration",
       {Channel::Integration, false, false, false},
       joined(kFixed, kIntegration),
       joined(kAlwaysNamed, kBlockActionsOnKeys)},
      {"file links",
       {Channel::Dev, true, false, false},
       joined(kFixed, std::vector{kEscape}),
       joined(kAlwaysNamed, kBlockActionsOnKeys)},
      {"new menus",
       {Channel::Stable, false, true, false},
       kFixed,
       joined(kAlwaysNamed, kBlockActionsOnMenus)},
      {"multi-block selections",
       {Channel::Stable, false, false, true},
       kFixed,
       joined(kAlwaysNamed, kBlockActionsOnKeys, kMultiBlock)},
      {"everything",
       {Channel::Integration, true, true, true},
       joined(kFixed, kIntegration, std::vector{kEscape}),
       joined(kAlwaysNamed, kBlockActionsOnMenus, kMultiBlock)},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    // A new App per case keeps the registrations of one case out of the next.
    Keymaps keymaps(c.options);
    EXPECT_EQ(keymaps.plain(), c.plain);
    EXPECT_EQ(keymaps.registered(), c.registered);
  }
}

TEST(TerminalBindingsTest, ContextsScopeTheBindings) {
  // Integration with all flags on registers most of the lists in one keymap; the block actions on
  // keys are the part it leaves out.
  Keymaps keymaps({Channel::Integration, true, true, true});
  // The block list's own keys give way to a running program, and Ctrl with a digit is a
  // control code only for one.
  for (const char* key :
       {"up", "down", "shift-up", "shift-down", "ctrl-up", "ctrl-down", "shift-home", "shift-end"}) {
    // Ctrl with an arrow is the bookmark pair and Shift with an arrow extends the selection, so
    // plain bindings and registered actions are both covered here.
    EXPECT_TRUE(keymaps.has_context(key, "Terminal && !IMEOpen && !TerminalView_KeysToProgram"))
        << key;
  }
  EXPECT_TRUE(keymaps.has_context("ctrl-3", "Terminal && !IMEOpen && TerminalView_KeysToProgram"));
  EXPECT_TRUE(keymaps.has_context("pageup", "Terminal && !IMEOpen"));
  EXPECT_TRUE(keymaps.has_context(menu_trigger_text(CustomAction::ClearBlocks),
                                  "Terminal && !IMEOpen && TerminalView_NonEmptyBlockList"));
  EXPECT_TRUE(keymaps.has_context("cmd-l", "Terminal"));
  // With the new menus on, this Cmd+K can come only from the integration list, since
  // terminal:clear_lines is not registered.
  EXPECT_TRUE(keymaps.has_context("cmd-k", "Terminal && !IMEOpen"));
  EXPECT_TRUE(keymaps.has_context("escape", "Terminal"));
  EXPECT_TRUE(
      keymaps.has_context("cmd-i", "Terminal && TerminalView_BlockSelectionCardinality != None"));
  EXPECT_TRUE(keymaps.has_context(menu_trigger_text(CustomAction::CreateBlockPermalink),
                                  "Terminal && TerminalView_BlockSelectionCardinality == One"));
  EXPECT_TRUE(keymaps.has_context(menu_trigger_text(CustomAction::SelectBlockAbove),
                                  "Terminal && TerminalView_NonEmptyBlockList"));
  // The two registrations of terminal:find keep separate contexts, one for the whole terminal and
  // one for a selection.
  EXPECT_TRUE(keymaps.has_context(menu_trigger_text(CustomAction::Find), "Terminal"));
  EXPECT_TRUE(keymaps.has_context(menu_trigger_text(CustomAction::FindWithinBlock),
                                  "Terminal && TerminalView_BlockSelectionCardinality != None"));
  EXPECT_TRUE(keymaps.has_context(menu_trigger_text(CustomAction::SelectAllBlocks),
                                  "Terminal && !IMEOpen && TerminalView_NonEmptyBlockList"));
  // Cmd+Up is bound only when the new menus are off, so it needs a second keymap.
  Keymaps on_keys({Channel::Stable, false, false, false});
  EXPECT_TRUE(on_keys.has_context("cmd-up", "Terminal"));
}

TEST(TerminalBindingsTest, BoundBytesAreTheShellsOwn) {
  namespace ta = terminal_action;
  // No channel or flag is needed, since the keys below are in the fixed lists.
  Keymaps keymaps({Channel::Stable, false, false, false});
  // Cursor keys carry just their final letter; Insert and Delete further down carry their whole
  // sequence with the escape prefix.
  EXPECT_EQ(std::get<ta::UserInputSequence>(keymaps.action_for("left")).bytes, "D");
  EXPECT_EQ(std::get<ta::UserInputSequence>(keymaps.action_for("right")).bytes, "C");
  EXPECT_EQ(std::get<ta::UserInputSequence>(keymaps.action_for("home")).bytes, "H");
  EXPECT_EQ(std::get<ta::UserInputSequence>(keymaps.action_for("end")).bytes, "F");
  EXPECT_EQ(std::get<ta::KeyDown>(keymaps.action_for("numpadenter")).chars, "\r");
  EXPECT_EQ(std::get<ta::ControlSequence>(keymaps.action_for("backspace")).bytes, "\x7f");
  EXPECT_EQ(std::get<ta::ControlSequence>(keymaps.action_for("insert")).bytes, "\x1b[2~");
  EXPECT_EQ(std::get<ta::ControlSequence>(keymaps.action_for("delete")).bytes, "\x1b[3~");
  // Compared with a one-byte string, because the literal "\0" would convert to an empty string and
  // miss the zero byte.
  EXPECT_EQ(std::get<ta::ControlSequence>(keymaps.action_for("ctrl-2")).bytes,
            std::string(1, '\0'));
  EXPECT_EQ(std::get<ta::ControlSequence>(keymaps.action_for("ctrl-3")).bytes, "\x1b");
  // The same byte as Backspace: a program cannot tell the two keys apart.
  EXPECT_EQ(std::get<ta::ControlSequence>(keymaps.action_for("ctrl-8")).bytes, "\x7f");
  // The main Return key is left to the input.
  EXPECT_FALSE(keymaps.has_context("enter", "Terminal && !IMEOpen"));
}

// The user's own trigger for a name replaces the trigger of every registration of it.
TEST(TerminalBindingsTest, CustomTriggerAppliesToEveryRegistrationOfTheName) {
  // The new menus are what give terminal:find its second registration; with them off the count
  // below would be one.
  Keymaps keymaps({Channel::Stable, false, true, true});
  // Set after registration, so the trigger has to reach entries that already exist.
  keymaps.app.set_custom_trigger(
      "terminal:find",
      vuvodo::Trigger{vuvodo::Trigger::Keystrokes{{*vuvodo::Keystroke::parse("ctrl-alt-f")}}});
  // Counted because the loop would also pass if it met no entry of that name.
  int finds = 0;
  for (const Entry& entry : keymaps.registered()) {
    if (entry.name != "terminal:find") continue;
    ++finds;
    EXPECT_EQ(entry.trigger, "ctrl-alt-f");
  }
  EXPECT_EQ(finds, 2);
  // Their menu items still fire them.
  keymaps.app.update([](vuvodo::MutableAppContext& store) {
    // Counts bindings and not menu items: a binding that answered to both tags would add one, so
    // two means that each item has its own.
    int fired = 0;
    for (const auto& lens : store.keystroke_matcher.keymap().bindings()) {
      if (lens.is_fired_by_custom_tag(static_cast<uint64_t>(CustomAction::Find)) ||
          lens.is_fired_by_custom_tag(static_cast<uint64_t>(CustomAction::FindWithinBlock))) {
        ++fired;
      }
    }
    EXPECT_EQ(fired, 2);
  });
}

}  // namespace
}  // namespace vorn::terminal
