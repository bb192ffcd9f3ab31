#pragma once

#include <cstdint>
#include <memory>
#include <mutex>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <utility>
#include <variant>
#include <vector>

#include "app/editor/buffer.h"
#include "app/editor/view/actions_behind_pastes.h"
#include "app/editor/view/autosuggestion_state.h"
#include "app/editor/view/command_x_ray_mouse_state.h"
#include "app/editor/view/edit_kind.h"
#include "app/editor/view/editor_action.h"
#include "app/editor/view/editor_model.h"
#include "app/editor/view/editor_view_event.h"
#include "app/settings/lifecycle.h"
#include "app/settings/settings.h"
#include "app/settings/watch/channel.h"
#include "base/shell_quote.h"
#include "ui/common/context.h"
#include "ui/core/action_accessibility.h"
#include "ui/core/handles.h"
#include "ui/core/view_context.h"
#include "ui/elements/mouse_state.h"

namespace vorn::editor {

// What the element shares with the view across frames, behind one small lock each, so that
// layout and event dispatch may read and write them while they hold only a reference.
struct ScrollState {
  std::mutex position_mutex;
  // x in em widths, y in rows.
  vuvodo::Vector2F position;
  std::mutex request_mutex;
  // Set on every model change and fold; the next layout scrolls the cursors into view.
  bool autoscroll_requested = false;

  vuvodo::Vector2F scroll_position() {
    std::lock_guard lock(position_mutex);
    return position;
  }
  void set_scroll_position(vuvodo::Vector2F value) {
    std::lock_guard lock(position_mutex);
    position = value;
  }
  void request_autoscroll() {
    std::lock_guard lock(request_mutex);
    autoscroll_requested = true;
  }
};

// The inspected token of the command under the pointer, as the embedder found it.
struct CommandXRay {
  std::pair<std::size_t, std::size_t> byte_range;
};

// The one text field of the application: the view half of the editor. It owns its model,
// follows it and the application lifecycle, blinks the cursor and turns actions into edits,
// movements and events for its embedder.
class EditorView {
 public:
  using Event = EditorViewEvent;
  using Action = EditorAction;
  using Cx = vuvodo::ViewContext<EditorView>;
  using Settings = settings::Settings;

  static constexpr std::uint32_t kTabSize = 4;

  static EditorView for_buffer(vuvodo::ModelHandle<Buffer> buffer,
                               std::optional<float> font_size_override,
                               watch::Receiver<Settings> settings,
                               watch::Receiver<settings::Lifecycle> lifecycle,
                               bool navigation_as_events, Cx& cx);

  // View.
  static std::string_view ui_name() { return "EditorView"; }
  vuvodo::ElementBox render(const vuvodo::AppContext& cx) const;
  void on_focus(Cx& cx);
  void on_blur(Cx& cx);
  vuvodo::Context keymap_context(const vuvodo::AppContext& cx) const;

  // Typed actions.
  void handle_action(const EditorAction& action, Cx& cx);
  vuvodo::ActionAccessibilityContent<EditorAction> action_accessibility_contents(
      const EditorAction& action, Cx& cx);

  // Model and lifecycle.
  void on_editor_model_changed(Cx& cx);
  void on_model_event(const EditorModelEvent& event, Cx& cx);
  void handle_lifecycle_update(const settings::Lifecycle& previous, const settings::Lifecycle& next,
                               Cx& cx);

  // Cursor blink.
  void reset_cursor_blink_timer(Cx& cx);
  void blink_cursors(std::uint64_t epoch, Cx& cx);

  // Editing commands.
  void user_insert(std::string_view text, Cx& cx);
  void system_insert(std::string_view text, EditKind kind, Cx& cx);
  void system_insert_with_styles(
      std::string_view text,
      std::span<const std::pair<std::pair<std::size_t, std::size_t>, vuvodo::TextStyle>> styles,
      EditKind kind, Cx& cx);
  void newline(Cx& cx);
  void backspace(Cx& cx);
  void delete_forward(Cx& cx);
  void copy(Cx& cx);
  void cut(Cx& cx);
  void paste(PasteSource source, Cx& cx);
  void yank(Cx& cx);
  void cut_word_left(Cx& cx) { word_edit(false, true, EditKind::CutWordLeft, cx); }
  void cut_word_right(Cx& cx) { word_edit(true, true, EditKind::CutWordRight, cx); }
  void delete_word_left(Cx& cx) { word_edit(false, false, EditKind::DeleteWordLeft, cx); }
  void delete_word_right(Cx& cx) { word_edit(true, false, EditKind::DeleteWordRight, cx); }
  void delete_all(LineDirection direction, bool cut, Cx& cx);
  void clear_lines(Cx& cx);
  void clear_and_copy_lines(Cx& cx);
  void clear_buffer(Cx& cx);
  void tab(Cx& cx);
  void handle_tab(Cx& cx);
  void shift_tab(Cx& cx);
  // The editor's own Shift-Tab, also in an editor that reports it as an event: unindent.
  void handle_shift_tab(Cx& cx);
  void up(Cx& cx);
  void down(Cx& cx);
  // The cursors move one display row, also in an editor that reports Up and Down as events.
  void move_up_one_row(Cx& cx);
  void move_down_one_row(Cx& cx);
  void cmd_up(Cx& cx);
  void escape(Cx& cx);
  void home(Cx& cx);
  void cmd_down(Cx& cx);
  // Accept the whole ghost text when the only cursor is at the end, else move.
  void move_right(Cx& cx);
  void cursor_end(Cx& cx);
  void move_to_line_end(Cx& cx);
  void cursor_forward_one_word(bool select, Cx& cx);
  void page_up(Cx& cx);
  void page_down(Cx& cx);

  // Embedder operations.
  void set_buffer_text(std::string_view text, Cx& cx);
  void replace_buffer_text_silently(std::string_view text, Cx& cx);
  void clear_buffer_and_reset_undo(Cx& cx);
  void insert_at_byte_ranges(std::span<const std::pair<std::size_t, std::size_t>> ranges,
                             std::string_view text, Cx& cx);
  void insert_and_select(std::string_view text, Cx& cx);
  void clear_text_styles(Cx& cx);
  void move_cursor_to_point(Point point, Cx& cx);
  void select_byte_ranges(std::span<const std::pair<std::size_t, std::size_t>> ranges, Cx& cx);
  ModelSnapshot model_snapshot(const vuvodo::AppContext& cx) const;

  // Ghost text, the inspector, folding.
  void set_autosuggestion(std::string suggestion, Cx& cx);
  void clear_autosuggestion(Cx& cx);
  std::size_t num_autosuggestion_lines() const;
  void insert_autosuggestion(bool whole, Cx& cx);
  void set_command_x_ray(std::optional<CommandXRay> x_ray) { command_x_ray_ = std::move(x_ray); }
  void clear_command_x_ray();
  void add_next_occurrence(Cx& cx);
  void fold(Cx& cx);
  void unfold(Cx& cx);
  void fold_selected_ranges(Cx& cx);
  void scroll(vuvodo::Vector2F position, Cx& cx);

  // Read by the element and the embedders.
  const EditorModel& model(const vuvodo::AppContext& cx) const { return cx.model(model_); }
  std::string buffer_text(const vuvodo::AppContext& cx) const { return model(cx).buffer_text(cx); }
  const std::shared_ptr<ScrollState>& scroll_state() const { return scroll_state_; }
  const std::optional<CommandXRay>& command_x_ray() const { return command_x_ray_; }
  const std::optional<AutosuggestionState>& autosuggestion_state() const {
    return autosuggestion_state_;
  }
  const std::string& kill_buffer() const { return kill_buffer_; }
  const watch::Receiver<Settings>& settings() const { return settings_; }
  bool lifecycle_active_here() const;
  std::optional<float> font_size_override() const { return font_size_override_; }
  vuvodo::WindowId window_id() const { return window_id_; }
  vuvodo::EntityId view_id() const { return handle_.id(); }
  bool is_focused() const { return is_focused_; }
  bool cursors_visible() const { return cursors_visible_; }

  // Embedder options, set before the view is first rendered.
  bool single_line = false;
  // Escape with nothing to clear is left to the views around the field (a window that closes
  // on Escape) instead of reaching its owner as an event.
  bool escape_leaves = false;
  // Every click into the field, the one that focuses it or a later one, selects its whole text,
  // so that what is typed replaces it (a number field).
  bool select_all_on_click = false;
  // Escape reaches the owner as an event even while text is selected: a field that Escape
  // cancels, whatever it holds selected.
  bool escape_cancels = false;
  bool uses_line_height_setting = false;
  bool size_to_content = false;
  bool editable = true;
  bool autoclose_symbols = false;
  const bool navigation_as_events;
  // The shell that reads the text: the names of dropped and pasted files are its words. The
  // embedder keeps it current.
  base::ShellKind file_names_shell = base::ShellKind::Bash;

 private:
  EditorView(vuvodo::WeakViewHandle<EditorView> handle, vuvodo::ModelHandle<EditorModel> model,
             watch::Receiver<Settings> settings, watch::Receiver<settings::Lifecycle> lifecycle,
             std::optional<float> font_size_override, bool navigation_as_events,
             vuvodo::WindowId window_id);

  // One run of the model's edit path.
  void edit(EditorModel::EditSteps steps, Cx& cx);
  template <typename F>
  void change_selections(F&& op, Cx& cx) {
    model_.update(cx, [&](EditorModel& model, EditorModel::Cx& model_cx) {
      model.change_selections(model_cx, std::forward<F>(op));
    });
  }
  void insert(std::string text, EditKind kind, bool cursor_after, Cx& cx);
  void word_edit(bool right, bool to_clipboard, EditKind kind, Cx& cx);
  void replace_all_text(std::string text, EditKind kind, Cx& cx);
  void focus_by_mouse(Cx& cx);
  void handle_select(const SelectAction& step, Cx& cx);
  void schedule_blink(std::uint64_t epoch, Cx& cx);
  // A paste landed or failed: runs what waited for it, in order, once none is in flight.
  void paste_done(Cx& cx);

  vuvodo::WeakViewHandle<EditorView> handle_;
  vuvodo::ModelHandle<EditorModel> model_;
  std::shared_ptr<ScrollState> scroll_state_ = std::make_shared<ScrollState>();
  watch::Receiver<Settings> settings_;
  watch::Receiver<settings::Lifecycle> lifecycle_;
  std::uint64_t blink_epoch_ = 0;
  // Flips left before the blink stops with the cursor shown, counted from the last change or
  // focus: 10 s of them.
  static constexpr std::uint32_t kCursorBlinks = 20;
  std::uint32_t blinks_left_ = 0;
  std::string kill_buffer_;
  // What the user does while a paste is read (keys typed, Enter) lands after the pasted text.
  ActionsBehindPastes<EditorAction> behind_pastes_;
  vuvodo::WindowId window_id_;
  std::optional<AutosuggestionState> autosuggestion_state_;
  vuvodo::MouseStateHandle hover_state_;
  std::shared_ptr<CommandXRayMouseStateHandle> x_ray_mouse_state_ =
      std::make_shared<CommandXRayMouseStateHandle>();
  std::optional<CommandXRay> command_x_ray_;
  std::optional<float> font_size_override_;
  bool is_focused_ = false;
  bool cursors_visible_ = false;
};

}  // namespace vorn::editor
