/*
 * Runs the keyboard shortcuts page: it lists the bindings, filters them by the search text and
 * edits one at a time. bindings_ holds the full list and rows_ holds copies of the entries shown,
 * so the result of an edit has to reach both. A click stores the row's old keystrokes in
 * modifying_state_; recorded keys then change only the row and the conflict counts. Saving passes
 * the key to the matcher and the keybindings file, cancelling puts the old keys back, and
 * resetting removes the custom key. The click turns key binding dispatch off and finish_editing
 * turns it on again.
 */
#include "app/workspace/settings_modal/keybindings/keybindings_view.h"

#include <algorithm>
#include <array>
#include <cctype>
#include <functional>
#include <span>
#include <utility>

#include "app/editor/view/single_line_editor.h"
#include "app/services/server/usage_event.h"
#include "base/logging.h"
#include "ui/core/action_registry.h"
#include "ui/menus/key_equivalent_router.h"

namespace vorn::settings_modal::keybindings {
namespace {

namespace ka = keybindings_action;

spdlog::logger& keybindings_view_log() {
  // The static pointer keeps the logger alive, so the returned reference stays valid.
  static const auto logger = base::logger("vorn::settings_modal::keybindings");
  return *logger;
}

// A modifier pressed alone is no binding: it could never be typed as one.
bool is_bare_modifier(const vuvodo::Keystroke& keystroke) {
  static constexpr std::array<std::string_view, 12> kModifierKeys = {
      "shift",   "ctrl", "control", "alt",   "option", "cmd",
      "command", "meta", "super",   "hyper", "altgr",  "fn"};
  if (keystroke.key.empty()) return true;
  // Lowercasing lets "Shift" match "shift". The lambda takes an unsigned char because std::tolower
  // is undefined for negative values.
  std::string lower = keystroke.key;
  std::transform(lower.begin(), lower.end(), lower.begin(),
                 [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
  return std::find(kModifierKeys.begin(), kModifierKeys.end(), lower) != kModifierKeys.end();
}

// Every registered command, newest registration first, and every fixed key of the menus, which
// take their keys before any binding; then by description, byte-wise.
std::vector<keyboard::CommandBinding> listed_bindings(
    const vuvodo::Matcher& matcher, const std::shared_ptr<vuvodo::platform::MainMenu>& menus) {
  std::vector<keyboard::CommandBinding> bindings;
  for (const vuvodo::RegisteredActionLens& lens : matcher.keymap().registered_actions()) {
    bindings.push_back(keyboard::CommandBinding::from_registered_action(lens));
  }
  if (menus) {
    for (vuvodo::platform::FixedMenuKey& key : vuvodo::platform::fixed_menu_keys(*menus)) {
      // The empty name marks a fixed menu key; row_clicked relies on it to refuse editing.
      bindings.push_back({"", vuvodo::BindingDescription(std::move(key.title)),
                          {std::move(key.keystroke)}, nullptr});
    }
  }
  // Stability matters for equal descriptions: commands keep their registration order and stay
  // ahead of menu keys, which were appended later.
  std::stable_sort(bindings.begin(), bindings.end(),
                   [](const keyboard::CommandBinding& a, const keyboard::CommandBinding& b) {
                     return a.description.text < b.description.text;
                   });
  return bindings;
}

}  // namespace

KeybindingsView KeybindingsView::create(watch::Receiver<settings::Settings> settings,
                                        watch::Receiver<settings::Lifecycle> lifecycle,
                                        std::shared_ptr<server::ServerApi> server_api,
                                        keyboard::KeybindingsFile file, Cx& cx) {
  settings.notify_view_on_change(cx);
  auto editor = editor::add_single_line_editor(
      cx, settings, std::move(lifecycle), {.escape_leaves = true}, &KeybindingsView::handle_search);
  cx.update_view(editor, [](editor::EditorView& view, editor::EditorView::Cx& ecx) {
    view.clear_buffer_and_reset_undo(ecx);
    view.set_autosuggestion(" Search", ecx);
  });
  return KeybindingsView(std::move(settings), std::move(server_api), std::move(file),
                         std::move(editor));
}

void KeybindingsView::on_page_selected(Cx& cx) {
  modifying_state_.reset();
  std::vector<keyboard::CommandBinding> bindings =
      listed_bindings(cx.app().keystroke_matcher, cx.app().main_menu);
  // The counts start afresh on each visit. Adding to the old ones would turn a key used once into
  // a count of 2, a false conflict.
  conflicts_ = ConflictMap();
  for (const keyboard::CommandBinding& binding : bindings) {
    if (!binding.keystrokes.empty()) {
      // Only what leading_keystroke returns is counted, so bindings are compared by that one key
      // and not by their whole sequence.
      conflicts_.update(std::nullopt, keyboard::leading_keystroke(binding.keystrokes));
    }
  }
  bindings_ = std::move(bindings);
  // This passes a copy, because bindings_ must keep the full list for later searches.
  show_rows(*bindings_);
  file_problem_ = file_.problem();
  cx.update_view(search_editor_, [](editor::EditorView& view, editor::EditorView::Cx& ecx) {
    view.clear_buffer_and_reset_undo(ecx);
    view.set_autosuggestion(" Search", ecx);
  });
  cx.focus(search_editor_);
  cx.notify();
}

// Replaces all rows with new ones, which start with is_editing false and new mouse states.
void KeybindingsView::show_rows(std::vector<keyboard::CommandBinding> bindings) {
  std::vector<KeybindingRow> rows;
  rows.reserve(bindings.size());
  for (keyboard::CommandBinding& binding : bindings) rows.emplace_back(std::move(binding));
  rows_ = std::move(rows);
}

void KeybindingsView::handle_search(const editor::EditorViewEvent& event, Cx& cx) {
  namespace ve = editor::view_event;
  // Enter only redraws, as the filter already ran on the edits before it.
  if (std::holds_alternative<ve::Enter>(event)) {
    cx.notify();
    return;
  }
  if (!std::holds_alternative<ve::Edited>(event) || !bindings_) return;
  // The rows are about to be replaced: an edit in progress would lose its row.
  if (modifying_state_ && rows_) {
    auto edited = std::find_if(rows_->begin(), rows_->end(),
                               [](const KeybindingRow& row) { return row.is_editing; });
    if (edited != rows_->end()) {
      // Cancelling first puts the old keys back into bindings_ and the conflict counts before that
      // list is filtered below, and turns key binding dispatch on again.
      cancel_keystroke_editing(static_cast<size_t>(edited - rows_->begin()), cx);
    }
  }
  const std::string text = cx.view(search_editor_).buffer_text(cx.app());
  // The search works on references into bindings_; only the matches are copied, into found.
  std::vector<std::reference_wrapper<const keyboard::CommandBinding>> all(bindings_->begin(),
                                                                          bindings_->end());
  std::vector<keyboard::CommandBinding> found;
  for (const keyboard::BindingSearchResult& result :
       keyboard::filter_bindings_including_keystroke(all, text, std::nullopt)) {
    found.push_back(result.binding.get());
  }
  show_rows(std::move(found));
  // The old scroll offset belonged to another set of rows, so the results are shown from the top.
  clipped_scroll_state_->set_scroll_top(0);
  cx.notify();
}

void KeybindingsView::handle_action(const KeybindingsViewAction& action, Cx& cx) {
  std::visit(
      [&](const auto& value) {
        using A = std::decay_t<decltype(value)>;
        if constexpr (std::is_same_v<A, ka::KeybindingRowClicked>) {
          row_clicked(value.index, cx);
        } else {
          // An index dates from when its row was drawn and may lie past the end after a search has
          // shortened the list. The handlers below index rows_ unchecked and depend on this test.
          if (!rows_ || value.index >= rows_->size()) return;
          if constexpr (std::is_same_v<A, ka::KeystrokeDefined>) {
            keystroke_defined(value.index, value.keystroke, cx);
          } else if constexpr (std::is_same_v<A, ka::ResetToDefaultKeyStroke>) {
            reset_to_default_keystroke(value.index, cx);
          } else if constexpr (std::is_same_v<A, ka::CancelKeyStrokeEditing>) {
            cancel_keystroke_editing(value.index, cx);
          } else {
            confirm_keystroke_editing(value.index, cx);
          }
        }
      },
      action);
}

void KeybindingsView::row_clicked(size_t index, Cx& cx) {
  // Focus moves to the page before the checks, so a click that opens nothing still takes it from
  // the search editor.
  cx.focus_self();
  // A set modifying_state_ means a row is already being edited, and only one may be at a time.
  if (modifying_state_ || !rows_ || index >= rows_->size()) return;
  // A menu's fixed key: no binding can change it.
  if ((*rows_)[index].binding.name.empty()) return;
  cx.disable_key_bindings_dispatching();
  KeybindingRow& row = (*rows_)[index];
  // The old keystrokes are kept before recording overwrites them in the row; cancelling restores
  // them from here.
  modifying_state_ = KeyBindingModifyingState{row.binding.keystrokes, std::nullopt};
  row.is_editing = true;
  cx.notify();
}

void KeybindingsView::keystroke_defined(size_t index, vuvodo::Keystroke keystroke, Cx& cx) {
  // Holding ctrl on the way to ctrl-k must not be recorded as the new key.
  if (is_bare_modifier(keystroke)) return;
  if (!modifying_state_) {
    keybindings_view_log().error("Modifying row does not exist when it should");
  } else {
    modifying_state_->pending = keystroke;
  }
  KeybindingRow& row = (*rows_)[index];
  // The row's present key is the old one here, so this must come before set_keystroke. Recording
  // ctrl-b and then ctrl-c over ctrl-a moves one use from a to b, then from b to c.
  conflicts_.update(keyboard::leading_keystroke(row.binding.keystrokes), keystroke);
  row.binding.set_keystroke(std::move(keystroke));
  cx.notify();
}

void KeybindingsView::reset_to_default_keystroke(size_t index, Cx& cx) {
  KeybindingRow& row = (*rows_)[index];
  const std::string name = row.binding.name;
  vuvodo::Matcher& matcher = cx.app().keystroke_matcher;
  // The custom trigger must be gone before the keystrokes are looked up below, since that lookup
  // reads the same keymap.
  matcher.remove_custom_trigger(name);
  remember_file_result(file_.remove(name));

  std::vector<vuvodo::Keystroke> default_keystrokes =
      keyboard::registered_action_keystrokes(matcher.keymap(), name);
  // The row still holds the replaced keys at this point; assigning the defaults first would lose
  // the use to take away.
  conflicts_.update(keyboard::leading_keystroke(row.binding.keystrokes), keyboard::leading_keystroke(default_keystrokes));
  // This copies the defaults, so it has to come before they are moved into the row.
  update_binding_list(name, default_keystrokes);
  row.binding.keystrokes = std::move(default_keystrokes);
  server::send_usage_event(telemetry::events::KeybindingResetToDefault{name}, cx, *server_api_);
  // finish_editing does not clear this state, and row_clicked would refuse every later click if it
  // stayed set.
  modifying_state_.reset();
  finish_editing(index, cx);
}

void KeybindingsView::cancel_keystroke_editing(size_t index, Cx& cx) {
  std::optional<KeyBindingModifyingState> state = std::exchange(modifying_state_, std::nullopt);
  if (!state) {
    keybindings_view_log().error("Modifying row should exist");
    return;
  }
  KeybindingRow& row = (*rows_)[index];
  // Moves the use from the last recorded key back to the old one; if nothing was recorded, both
  // are the same and the count ends unchanged.
  conflicts_.update(keyboard::leading_keystroke(row.binding.keystrokes), keyboard::leading_keystroke(state->previous));
  update_binding_list(row.binding.name, state->previous);
  row.binding.keystrokes = state->previous;
  finish_editing(index, cx);
}

void KeybindingsView::confirm_keystroke_editing(size_t index, Cx& cx) {
  std::optional<KeyBindingModifyingState> state = std::exchange(modifying_state_, std::nullopt);
  if (!state) {
    keybindings_view_log().error("Modifying row should exist");
    return;
  }
  KeybindingRow& row = (*rows_)[index];
  // With no key recorded, Save just closes the form. The conflict counts need no update, as
  // keystroke_defined already moved them.
  if (state->pending) {
    const vuvodo::Keystroke& keystroke = *state->pending;
    const std::string name = row.binding.name;
    // The matcher is changed before the file is written, and a failed write does not undo it: the
    // failure is only kept in file_problem_.
    cx.app().keystroke_matcher.set_custom_trigger(
        name, vuvodo::Trigger{vuvodo::Trigger::Keystrokes{{keystroke}}});
    remember_file_result(file_.write(name, std::span(&keystroke, 1)));
    update_binding_list(name, {keystroke});
    row.binding.set_keystroke(keystroke);
    server::send_usage_event(telemetry::events::KeybindingChanged{name, keystroke.normalized()}, cx,
                             *server_api_);
  }
  finish_editing(index, cx);
}

// Closes the form for saving, cancelling and resetting alike.
void KeybindingsView::finish_editing(size_t index, Cx& cx) {
  (*rows_)[index].is_editing = false;
  cx.enable_key_bindings_dispatching();
  cx.notify();
}

void KeybindingsView::update_binding_list(std::string_view action_name,
                                          std::vector<vuvodo::Keystroke> keystrokes) {
  if (!bindings_) return;
  // The entry is found by name because a row's index counts only the rows shown, not the full
  // list.
  auto found = std::find_if(
      bindings_->begin(), bindings_->end(),
      [&](const keyboard::CommandBinding& binding) { return binding.name == action_name; });
  if (found != bindings_->end()) found->keystrokes = std::move(keystrokes);
}

void KeybindingsView::remember_file_result(const base::Result<void>& result) {
  if (result) {
    // A later success clears the problem left by an earlier failure.
    file_problem_.reset();
  } else {
    file_problem_ = result.error().to_string();
  }
}

}  // namespace vorn::settings_modal::keybindings
