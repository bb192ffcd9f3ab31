/*
 * Registers the editor's keys, menu items and named commands with the app. init takes a snapshot
 * of the channel and feature flags and passes it to register_bindings, which adds the unnamed
 * bindings and then the named actions, some of either depending on the options. Small helpers wrap
 * a kind in an EditorAction and attach the shared context, so the tables are left with keys, names
 * and kinds. Where an action has both a menu tag and a key, on_menu_or_key picks one of them by
 * the new-menus flag.
 */
#include "app/editor/view/editor_bindings.h"

#include <string_view>
#include <utility>
#include <vector>

#include "app/config/channel_state.h"
#include "app/config/flag_states.h"
#include "app/editor/view/editor_action.h"
#include "app/settings/keyboard/custom_action.h"
#include "app/settings/keyboard/menu_bound_action.h"
#include "ui/keymap/binding.h"
#include "ui/keymap/registered_action.h"

namespace vorn::editor {

namespace {

using Kind = EditorActionKind;
using keyboard::CustomAction;
using vuvodo::Binding;
using vuvodo::RegisteredAction;

// The second condition leaves keys alone while an input method is composing, so that Enter or an
// arrow key can serve the composition. Bindings that need another rule spell out their own
// context.
constexpr std::string_view kContext = "EditorView && !IMEOpen";

// The action carries no payload, so this suits kinds that need none. A kind such as UserInsert or
// Scroll would stop the program once its handler asks for the payload.
Binding key(std::string_view keystrokes, Kind kind) {
  return Binding::make(keystrokes, EditorAction(kind), kContext);
}

// Binds to a menu item's tag instead of a keystroke; the keys are those of the item.
Binding menu(CustomAction tag, Kind kind, std::string_view description) {
  return Binding::custom(static_cast<std::uint64_t>(tag), EditorAction(kind), description,
                         kContext);
}

// The name identifies the action and the description is the text for people. The context can be
// replaced for an action that must also work, or must not work, where the shared one says
// otherwise.
RegisteredAction named(std::string_view name, std::string_view description, Kind kind,
                       std::string_view keystrokes, std::string_view context = kContext) {
  return RegisteredAction::make(name, description, EditorAction(kind))
      .with_context(context)
      .with_key_binding(keystrokes);
}

// Same as the shared keyboard helper of this name, with the editor's kind and context filled in.
// The qualified call is needed, since the plain name would find this function.
RegisteredAction named_on_menu(std::string_view name, std::string_view description, Kind kind,
                               CustomAction tag) {
  return keyboard::named_on_menu(name, description, EditorAction(kind), tag, kContext);
}

// Bindings without an action name. Several keys may share a kind: shift-enter, ctrl-enter and
// alt-enter all insert a newline, while enter and cmd-enter have kinds of their own. Escape has a
// longer context, so that an editor marked EditorView_EscapeLeaves lets the key pass.
std::vector<Binding> fixed_bindings() {
  return {
      Binding::make("escape", EditorAction(Kind::Escape),
                    "EditorView && !IMEOpen && !EditorView_EscapeLeaves"),
      key("backspace", Kind::Backspace),
      key("enter", Kind::Enter),
      key("cmd-enter", Kind::CmdEnter),
      key("numpadenter", Kind::Enter),
      key("delete", Kind::Delete),
      key("shift-enter", Kind::Newline),
      menu(CustomAction::Copy, Kind::Copy, "Copy"),
      menu(CustomAction::Cut, Kind::Cut, "Cut"),
      menu(CustomAction::Paste, Kind::Paste, "Paste"),
      key("ctrl-y", Kind::Yank),
      key("shift-tab", Kind::ShiftTab),
      key("tab", Kind::Tab),
      key("up", Kind::Up),
      key("down", Kind::Down),
      key("left", Kind::Left),
      key("right", Kind::Right),
      key("alt-left", Kind::MoveBackwardOneWord),
      key("alt-right", Kind::MoveForwardOneWord),
      key("home", Kind::Home),
      key("end", Kind::End),
      key("shift-up", Kind::SelectUp),
      key("shift-down", Kind::SelectDown),
      key("shift-left", Kind::SelectLeft),
      key("shift-right", Kind::SelectRight),
      key("shift-alt-left", Kind::SelectLeftByWord),
      key("shift-alt-right", Kind::SelectRightByWord),
      key("cmd-shift-left", Kind::SelectToLineStart),
      key("shift-home", Kind::SelectToLineStart),
      key("cmd-shift-right", Kind::SelectToLineEnd),
      key("shift-end", Kind::SelectToLineEnd),
      key("cmd-up", Kind::CmdUp),
      menu(CustomAction::AddNextOccurrence, Kind::AddNextOccurrence, "Add Next Occurence"),
      key("pageup", Kind::PageUp),
      key("pagedown", Kind::PageDown),
      key("shift-backspace", Kind::Backspace),
      key("ctrl-enter", Kind::Newline),
      key("alt-enter", Kind::Newline),
      menu(CustomAction::Undo, Kind::Undo, "Undo"),
      menu(CustomAction::Redo, Kind::Redo, "Redo"),
      key("ctrl-right", Kind::MoveForwardOneWord),
      // Linux text fields move by word with Ctrl and the arrows.
      key("ctrl-left", Kind::MoveBackwardOneWord),
      key("meta-f", Kind::MoveForwardOneWord),
      key("meta-b", Kind::MoveBackwardOneWord),
      key("meta-backspace", Kind::CutWordLeft),
      key("meta-d", Kind::CutWordRight),
      key("meta-shift-{", Kind::MoveToParagraphStart),
      key("meta-shift-}", Kind::MoveToParagraphEnd),
  };
}

// Uses either the tag or the keystrokes and drops the other. For add_next_occurrence, on_menu set
// means the tag and no ctrl-g from here; on_menu unset means ctrl-g and no tag.
RegisteredAction on_menu_or_key(std::string_view name, std::string_view description, Kind kind,
                                bool on_menu, CustomAction tag, std::string_view keystrokes) {
  return on_menu ? named_on_menu(name, description, kind, tag)
                 : named(name, description, kind, keystrokes);
}

// With the menus on, an action that has a menu item follows that item's keys: a key of its own
// would bind the one action twice, and list it twice in the command palette.
std::vector<RegisteredAction> named_actions(bool new_mac_menus) {
  std::vector<RegisteredAction> actions;
  // Keystrokes with shift name the shifted character, as in "shift-meta-B" here and "meta-shift-<"
  // further down.
  actions.push_back(named("editor_view:select_left_by_word", "Select one word to the left",
                          Kind::SelectLeftByWord, "shift-meta-B"));
  actions.push_back(named("editor_view:select_right_by_word", "Select one word to the right",
                          Kind::SelectRightByWord, "shift-meta-F"));
  actions.push_back(named("editor_view:select_left", "Select one character to the left",
                          Kind::SelectLeft, "shift-ctrl-B"));
  actions.push_back(named("editor_view:select_right", "Select one character to the right",
                          Kind::SelectRight, "shift-ctrl-F"));
  actions.push_back(named("editor_view:select_up", "Select up", Kind::SelectUp, "shift-ctrl-P"));
  actions.push_back(
      named("editor_view:select_down", "Select down", Kind::SelectDown, "shift-ctrl-N"));
  // Takes its keys from the menu item whatever the flag says, as no key of its own is given.
  actions.push_back(named_on_menu("editor_view:select_all", "Select all", Kind::SelectAll,
                                  CustomAction::SelectAll));
  actions.push_back(named("editor:select_to_line_start", "Select to start of line",
                          Kind::SelectToLineStart, "shift-ctrl-A"));
  actions.push_back(named("editor:select_to_line_end", "Select to end of line",
                          Kind::SelectToLineEnd, "shift-ctrl-E"));
  // Differs from clear_lines below in that the cleared lines are also copied, hence the two kinds.
  actions.push_back(named("editor_view:clear_and_copy_lines", "Copy and clear selected lines",
                          Kind::ClearAndCopyLines, "ctrl-u"));
  actions.push_back(on_menu_or_key("editor_view:add_next_occurrence",
                                   "Add selection for next occurrence", Kind::AddNextOccurrence,
                                   new_mac_menus, CustomAction::AddNextOccurrence, "ctrl-g"));
  // These four come on top of the arrow keys in fixed_bindings and send the same kinds, so a
  // change to how a kind behaves reaches both keys.
  actions.push_back(named("editor_view:up", "Move cursor up", Kind::Up, "ctrl-p"));
  actions.push_back(named("editor_view:down", "Move cursor down", Kind::Down, "ctrl-n"));
  actions.push_back(named("editor_view:left", "Move cursor left", Kind::Left, "ctrl-b"));
  // One kind covers both uses in the description; which of them applies is decided where the
  // action is handled, not by the binding.
  actions.push_back(named("editor_view:right", "Move cursor right / accept autosuggestion",
                          Kind::Right, "ctrl-f"));
  // MoveToLineStart and MoveToLineEnd are kinds apart from Home and End below, so ctrl-a and
  // cmd-left may act differently.
  actions.push_back(named("editor_view:move_to_line_start", "Move to start of line",
                          Kind::MoveToLineStart, "ctrl-a"));
  actions.push_back(
      named("editor_view:move_to_line_end", "Move to end of line", Kind::MoveToLineEnd, "ctrl-e"));
  actions.push_back(named("editor_view:home", "Home", Kind::Home, "cmd-left"));
  actions.push_back(named("editor_view:end", "End", Kind::End, "cmd-right"));
  actions.push_back(
      named("editor_view:cmd_down", "Move cursor to the bottom", Kind::CmdDown, "cmd-down"));
  // meta-f and meta-b are also in fixed_bindings with the same kinds, so a change of key has to be
  // made in both places.
  actions.push_back(named("editor_view:move_forward_one_word", "Move forward one word",
                          Kind::MoveForwardOneWord, "meta-f"));
  actions.push_back(named("editor_view:move_backward_one_word", "Move backward one word",
                          Kind::MoveBackwardOneWord, "meta-b"));
  actions.push_back(named("editor_view:move_to_paragraph_start",
                          "Move to the start of the paragraph", Kind::MoveToParagraphStart,
                          "meta-a"));
  actions.push_back(named("editor_view:move_to_paragraph_end", "Move to the end of the paragraph",
                          Kind::MoveToParagraphEnd, "meta-e"));
  actions.push_back(named("editor_view:move_to_buffer_start", "Move to the start of the buffer",
                          Kind::MoveToBufferStart, "meta-shift-<"));
  actions.push_back(named("editor_view:move_to_buffer_end", "Move to the end of the buffer",
                          Kind::MoveToBufferEnd, "meta-shift->"));
  actions.push_back(
      named("editor_view:backspace", "Remove the previous character", Kind::Backspace, "ctrl-h"));
  // Cutting and deleting a word are separate kinds, and EditKind records them separately too. Keep
  // ctrl-w on the cutting kind and alt-backspace on the deleting one.
  actions.push_back(
      named("editor_view:cut_word_left", "Cut word left", Kind::CutWordLeft, "ctrl-w"));
  actions.push_back(
      named("editor:delete_word_left", "Delete word left", Kind::DeleteWordLeft, "alt-backspace"));
  actions.push_back(
      named("editor_view:cut_word_right", "Cut word right", Kind::CutWordRight, "alt-d"));
  // Left to the editor's ancestors while the only cursor is at the end, even while composing.
  actions.push_back(named("editor_view:delete", "Delete", Kind::Delete, "ctrl-d",
                          "EditorView && !EditorView_SingleCursorBufferEnd"));
  // Back to the shared context: unlike ctrl-d above, this key is still taken by the editor when
  // the cursor is at the end of the buffer.
  actions.push_back(
      named("editor:delete_word_right", "Delete word right", Kind::DeleteWordRight, "alt-delete"));
  actions.push_back(
      named("editor_view:clear_lines", "Clear selected lines", Kind::ClearLines, "cmd-shift-K"));
  actions.push_back(
      named("editor_view:cut_all_right", "Cut all right", Kind::CutAllRight, "ctrl-k"));
  actions.push_back(named("editor_view:delete_all_right", "Delete all right", Kind::DeleteAllRight,
                          "cmd-delete"));
  actions.push_back(named("editor_view:delete_all_left", "Delete all left", Kind::DeleteAllLeft,
                          "cmd-backspace"));
  // Sends the same kind as shift-enter, not the one of enter.
  actions.push_back(named("editor_view:insert_newline", "Insert newline", Kind::Newline, "ctrl-j"));
  actions.push_back(named("editor_view:fold", "Fold", Kind::Fold, "alt-cmd-["));
  actions.push_back(named("editor_view:unfold", "Unfold", Kind::Unfold, "alt-cmd-]"));
  actions.push_back(named("editor_view:fold_selected_ranges", "Fold selected ranges",
                          Kind::FoldSelectedRanges, "alt-cmd-f"));
  return actions;
}

}  // namespace

// The values are matched to the fields by position. Keep the order of the flags: with two of them
// swapped the code would still compile and switch the wrong bindings.
EditorBindingOptions EditorBindingOptions::current() {
  return {channel::ChannelState::channel(),
          features::is_enabled(features::FeatureFlag::CommandXRay),
          features::is_enabled(features::FeatureFlag::NewMacMenus),
          features::is_enabled(features::FeatureFlag::MultiCursorKeyBindings)};
}

// The flags are read once, at this call; a flag that changes afterwards does not alter what has
// been registered here.
void init(const vuvodo::App& app) { register_bindings(app, EditorBindingOptions::current()); }

// Works from the options alone and reads no global state itself, so a caller can register any
// combination of channel and flags.
void register_bindings(const vuvodo::App& app, const EditorBindingOptions& options) {
  app.add_bindings(fixed_bindings());
  // Elsewhere undo and redo get their keys through menu items. This channel binds them directly,
  // along with a key for adding a cursor above that does not wait for the multi-cursor flag.
  if (options.channel == channel::Channel::Integration) {
    app.add_bindings({key("cmd-z", Kind::Undo), key("shift-cmd-Z", Kind::Redo),
                      key("ctrl-shift-up", Kind::AddCursorAbove)});
  }
  app.register_actions(named_actions(options.new_mac_menus));
  // Without the flag the action is not registered at all, so it has neither a name nor a key from
  // here.
  if (options.command_x_ray) {
    app.register_actions({named("editor_view:cmd_i", "Inspect Command", Kind::CmdI, "cmd-i")});
  }
  // With the new menus on, ctrl-c is not bound here and the menu item's keys clear the editor
  // instead.
  app.register_actions(
      {on_menu_or_key("editor_view:clear_buffer", "Clear command editor", Kind::ClearBuffer,
                      options.new_mac_menus, CustomAction::ClearEditor, "ctrl-c")});
  // Two flags act together: this one decides whether the actions exist, and the new-menus flag
  // whether they follow a menu item or the ctrl-shift arrows.
  if (options.multi_cursor_key_bindings) {
    app.register_actions(
        {on_menu_or_key("editor_view:add_cursor_above", "Add cursor above", Kind::AddCursorAbove,
                        options.new_mac_menus, CustomAction::AddCursorAbove, "ctrl-shift-up"),
         on_menu_or_key("editor_view:add_cursor_below", "Add cursor below", Kind::AddCursorBelow,
                        options.new_mac_menus, CustomAction::AddCursorBelow, "ctrl-shift-down")});
  }
}

}  // namespace vorn::editor
