#pragma once

#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

#include "app/editor/view/editor_view.h"
#include "app/services/server/server_api.h"
#include "app/settings/keyboard/command_binding.h"
#include "app/settings/keyboard/custom_keybindings.h"
#include "app/settings/lifecycle.h"
#include "app/settings/settings.h"
#include "app/settings/watch/channel.h"
#include "app/workspace/settings_modal/keybindings/conflict_map.h"
#include "app/workspace/settings_modal/keybindings/keybinding_row.h"
#include "app/workspace/settings_modal/keybindings/keybindings_view_action.h"
#include "ui/core/view_context.h"
#include "ui/elements/clipped_scrollable.h"
#include "ui/elements/element.h"
#include "ui/elements/scrollable.h"

namespace vorn::settings_modal::keybindings {

// The edit of one row in progress.
struct KeyBindingModifyingState {
  // The row's keys when the edit began.
  std::vector<vuvodo::Keystroke> previous;
  // The last key pressed for the row; none until a key is pressed, and then Save stores nothing.
  std::optional<vuvodo::Keystroke> pending;
};

// The Keyboard shortcuts page: every registered command with its keystroke, a search over
// descriptions and keystrokes, recording a new keystroke for one row at a time, the keystrokes
// that several commands share, and the way back to a command's default.
//
// While a row records, key-binding dispatch is off for the window, so every key-down reaches the
// row; Save, Cancel, Reset and a change of the search text turn it back on.
class KeybindingsView {
 public:
  using Event = std::monostate;
  using Action = KeybindingsViewAction;
  using Cx = vuvodo::ViewContext<KeybindingsView>;

  // `file` is where confirmed keystrokes are stored: the user's key-bindings file.
  static KeybindingsView create(watch::Receiver<settings::Settings> settings,
                                watch::Receiver<settings::Lifecycle> lifecycle,
                                std::shared_ptr<server::ServerApi> server_api,
                                keyboard::KeybindingsFile file, Cx& cx);

  static std::string_view ui_name() { return "KeybindingsView"; }
  vuvodo::ElementBox render(const vuvodo::AppContext& cx) const;

  // Lists every registered command afresh, empties the search and focuses it; an edit in
  // progress is dropped (the window turns dispatch on itself before it selects a page).
  void on_page_selected(Cx& cx);
  void handle_search(const editor::EditorViewEvent& event, Cx& cx);
  void handle_action(const KeybindingsViewAction& action, Cx& cx);

  const std::optional<std::vector<KeybindingRow>>& rows() const { return rows_; }
  const std::optional<std::vector<keyboard::CommandBinding>>& bindings() const { return bindings_; }
  const std::optional<KeyBindingModifyingState>& modifying_state() const {
    return modifying_state_;
  }
  const ConflictMap& conflicts() const { return conflicts_; }
  // Why the key-bindings file is not written, shown on the page; none while it reads fine.
  const std::optional<std::string>& file_problem() const { return file_problem_; }
  const vuvodo::ViewHandle<editor::EditorView>& search_editor() const { return search_editor_; }

 private:
  KeybindingsView(watch::Receiver<settings::Settings> settings,
                  std::shared_ptr<server::ServerApi> server_api, keyboard::KeybindingsFile file,
                  vuvodo::ViewHandle<editor::EditorView> search_editor)
      : settings_(std::move(settings)),
        server_api_(std::move(server_api)),
        file_(std::move(file)),
        search_editor_(std::move(search_editor)) {}

  void row_clicked(size_t index, Cx& cx);
  void keystroke_defined(size_t index, vuvodo::Keystroke keystroke, Cx& cx);
  void reset_to_default_keystroke(size_t index, Cx& cx);
  void cancel_keystroke_editing(size_t index, Cx& cx);
  void confirm_keystroke_editing(size_t index, Cx& cx);
  // Ends the edit of the row: its mark goes, dispatch comes back on, the page redraws.
  void finish_editing(size_t index, Cx& cx);
  // Sets the keys of the first listed command named `action_name`.
  void update_binding_list(std::string_view action_name, std::vector<vuvodo::Keystroke> keystrokes);
  void show_rows(std::vector<keyboard::CommandBinding> bindings);
  void remember_file_result(const base::Result<void>& result);

  watch::Receiver<settings::Settings> settings_;
  std::shared_ptr<server::ServerApi> server_api_;
  keyboard::KeybindingsFile file_;
  vuvodo::ScrollStateHandle scroll_state_ = std::make_shared<vuvodo::ScrollState>();
  vuvodo::ViewHandle<editor::EditorView> search_editor_;
  vuvodo::ClippedScrollStateHandle clipped_scroll_state_ =
      std::make_shared<vuvodo::ClippedScrollState>();
  std::optional<std::vector<keyboard::CommandBinding>> bindings_;
  std::optional<KeyBindingModifyingState> modifying_state_;
  std::optional<std::vector<KeybindingRow>> rows_;
  ConflictMap conflicts_;
  std::optional<std::string> file_problem_;
};

}  // namespace vorn::settings_modal::keybindings
