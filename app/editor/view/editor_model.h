#pragma once

#include <boost/container/small_vector.hpp>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "app/editor/buffer.h"
#include "app/editor/buffer_event.h"
#include "app/editor/display_map.h"
#include "app/editor/display_point.h"
#include "app/editor/text.h"
#include "app/editor/view/edit_kind.h"
#include "app/editor/view/editor_model_event.h"
#include "app/editor/view/model_snapshot.h"
#include "app/editor/view/new_cursor_direction.h"
#include "app/editor/view/select_action.h"
#include "app/editor/view/selection.h"
#include "app/editor/view/undo_stack.h"
#include "base/unique_function.h"
#include "ui/common/accessibility_content.h"
#include "ui/core/entity_access.h"
#include "ui/core/handles.h"
#include "ui/core/model_context.h"
#include "ui/text_layout/text_style.h"

namespace vorn::editor {

// One range per selection; up to 32 without allocating.
using CharRanges = boost::container::small_vector<CharRange, 32>;

struct PendingSelection {
  Selection selection;
  bool replace_existing = false;
};

enum class LineDirection : std::uint8_t { Left, Right };

// The state of one text editor apart from its presentation: the buffer, the display map over
// it, the selections (several cursors are several selections), the mouse selection being
// dragged, the undo stack and the count of auto-closed pairs. It is changed only inside an
// update of the model; selection changes go through `change_selections`, edits through
// `edit_model`.
class EditorModel {
 public:
  using Event = EditorModelEvent;
  using Cx = vuvodo::ModelContext<EditorModel>;
  using Step = base::UniqueFunction<void(EditorModel&, Cx&)>;

  // The building step of the model: makes the display map, follows the buffer and starts with
  // one cursor at offset 0 and one undo snapshot of the text.
  static EditorModel for_buffer(vuvodo::ModelHandle<Buffer> buffer, std::uint32_t tab_size, Cx& cx);

  const vuvodo::ModelHandle<Buffer>& buffer_handle() const { return buffer_; }
  const vuvodo::ModelHandle<DisplayMap>& display_map_handle() const { return display_map_; }
  const Buffer& buffer(const vuvodo::AppContext& cx) const { return cx.model(buffer_); }
  const DisplayMap& display_map(const vuvodo::AppContext& cx) const {
    return cx.model(display_map_);
  }
  const std::vector<Selection>& selections() const { return selections_; }
  const std::optional<PendingSelection>& pending_selection() const { return pending_selection_; }
  const UndoStack& undo_stack() const { return undo_stack_; }
  std::uint64_t autoclosed_pairs() const { return autoclosed_pairs_; }

  // Queries.
  CharRanges selection_to_char_offset_ranges(const vuvodo::AppContext& cx) const;
  std::size_t selection_insertion_index(const Buffer& buffer, const Anchor& anchor) const;
  // (tail, head) of each selection to draw over the display rows of `start`..`end`, then the
  // pending mouse selection when it adds to the others.
  std::vector<std::pair<DisplayPoint, DisplayPoint>> selections_intersecting_range(
      const vuvodo::AppContext& cx, DisplayPoint start, DisplayPoint end) const;
  std::string buffer_text(const vuvodo::AppContext& cx) const;
  std::string selected_text(const vuvodo::AppContext& cx) const;
  // What a selection change passed over or selected, for the screen reader.
  vuvodo::AccessibilityContent delta_for_a11y(const vuvodo::AppContext& cx, std::size_t old_head,
                                              std::size_t old_tail, bool had_selection) const;
  ModelSnapshot as_snapshot(const vuvodo::AppContext& cx) const;
  // Per selection, the display range a delete to the line start or end removes.
  std::vector<std::pair<DisplayPoint, DisplayPoint>> line_boundary_ranges(
      const vuvodo::AppContext& cx, LineDirection direction) const;

  // The one cursor, when it is the only selection.
  std::optional<Point> single_cursor_to_point(const vuvodo::AppContext& cx) const;
  bool single_cursor_at_buffer_end(const vuvodo::AppContext& cx) const;
  bool single_cursor_on_first_row(const vuvodo::AppContext& cx) const;
  // Where the first selection's cursor is, and where the last selection begins, in bytes.
  std::size_t start_byte_index_of_first_selection(const vuvodo::AppContext& cx) const;
  std::size_t start_byte_index_of_last_selection(const vuvodo::AppContext& cx) const;
  std::optional<std::size_t> byte_offset_at_point(const vuvodo::AppContext& cx,
                                                  DisplayPoint point) const;
  // The start of the word at or before the point, in bytes.
  std::optional<std::size_t> start_byte_offset_at_point(const vuvodo::AppContext& cx,
                                                        DisplayPoint point) const;
  std::optional<DisplayPoint> display_point_at_byte_offset(const vuvodo::AppContext& cx,
                                                           std::size_t byte_offset) const;
  // (indent width in display columns, whether the row is blank) of a display row.
  base::Result<std::pair<std::uint32_t, bool>> line_indent(const vuvodo::AppContext& cx,
                                                           std::uint32_t row) const;

  // Restores the list invariant: sorted by start, no two overlapping or touching.
  void merge_selections(const vuvodo::AppContext& cx);

  // Runs `op(EditorModel&, Cx&)` as one selection change: merges, records it in the undo
  // stack, resets the auto-closed pairs, announces it and emits `SelectionsChanged`.
  template <typename F>
  void change_selections(Cx& cx, F&& op) {
    const FirstSelection before = first_selection(cx);
    op(*this, cx);
    finish_selection_change(cx, before);
  }

  // The one edit path: an optional selection step (merged after), an optional read-only step,
  // the change, an optional after step, then the undo record with `kind`.
  struct EditSteps {
    Step select;
    base::UniqueFunction<void(const EditorModel&, const vuvodo::AppContext&)> before;
    Step change;
    Step after;
    EditKind kind = EditKind::SystemInsert;
  };
  void edit_model(Cx& cx, EditSteps steps);

  // Movement (run inside `change_selections`). `select` extends instead of collapsing.
  void move_cursor(Cx& cx, bool select,
                   base::UniqueFunction<Point(const Buffer&, const Selection&)> target);
  void move_to_paragraph_end(Cx& cx, bool select);
  void move_to_paragraph_start(Cx& cx, bool select);
  void move_to_buffer_start(Cx& cx, bool select);
  void cursor_line_start(Cx& cx, bool select);
  void cursor_line_end(Cx& cx, bool select);
  void move_to_buffer_end(Cx& cx);
  void move_up(Cx& cx) { move_vertically(cx, NewCursorDirection::Above, false); }
  void move_down(Cx& cx) { move_vertically(cx, NewCursorDirection::Below, false); }
  void select_up(Cx& cx) { move_vertically(cx, NewCursorDirection::Above, true); }
  void select_down(Cx& cx) { move_vertically(cx, NewCursorDirection::Below, true); }
  void move_left(Cx& cx) { move_horizontally(cx, false, false); }
  void move_right(Cx& cx) { move_horizontally(cx, true, false); }
  void select_left(Cx& cx) { move_horizontally(cx, false, true); }
  void select_right(Cx& cx) { move_horizontally(cx, true, true); }
  // To the end of the display row of each selection's end.
  void cursor_end(Cx& cx);
  void cursor_forward_one_word(Cx& cx, bool select);
  void cursor_backward_one_word(Cx& cx, bool select);
  void clear_selections(Cx& cx);
  void reset_selections_to_point(Cx& cx, Point point);
  void select_ranges_by_offset(Cx& cx, std::span<const std::pair<std::size_t, std::size_t>> ranges);
  void select_ranges_by_display_point(
      Cx& cx, std::span<const std::pair<DisplayPoint, DisplayPoint>> ranges);
  void select_word_right(Cx& cx);
  void select_word_left(Cx& cx);
  void select_word(Cx& cx, DisplayPoint point);
  void select_line(Cx& cx, DisplayPoint point);
  void select_all(Cx& cx);
  void add_cursor(Cx& cx, NewCursorDirection direction);

  // Selects the word under every cursor, or, once every selection holds the same text, adds
  // the next occurrence of it after the first selection (wrapping around the end).
  void add_next_occurrence(Cx& cx);

  // Folds the indented blocks the selections head or lie in; false when there was none.
  bool fold(Cx& cx);
  // Unfolds every fold on the rows of the selections.
  void unfold(Cx& cx);

  // Mouse selection: one step of it, or each step on its own.
  void select(Cx& cx, const SelectAction& action);
  void begin_selection(Cx& cx, DisplayPoint position, bool add);
  void update_selection(Cx& cx, DisplayPoint position);
  void extend_selection(Cx& cx, DisplayPoint position);
  void end_selection(Cx& cx);

  // Text changes; none records undo or emits `SelectionsChanged`.
  void insert_internal(Cx& cx, std::string_view text, std::optional<vuvodo::TextStyle> style,
                       bool from_typing, bool cursor_after);
  void insert_and_maybe_autocomplete_symbols(Cx& cx, std::string_view text);
  void backspace(Cx& cx);
  void delete_forward(Cx& cx);
  void remove_before_and_after_cursor(Cx& cx);
  // Backspace (or, `forward`, delete) that first takes back one auto-closed pair, if any.
  void delete_with_autoclosed_pairs(Cx& cx, bool forward);
  void shell_cut(Cx& cx);
  // Deletes the whole text in one edit.
  void clear_buffer(Cx& cx);
  // Tab indents the rows of a single non-empty selection; otherwise it inserts spaces.
  bool tab_indents(const vuvodo::AppContext& cx) const;
  // Four spaces at the start of every row of the first selection.
  void indent_selected_rows(Cx& cx);
  // Up to four leading whitespace characters off every row of every selection.
  void unindent_selected_rows(Cx& cx);
  // Empties the rows of every selection, keeping one line break per run of rows.
  void clear_lines(Cx& cx);
  // Shell-cuts the text of the first row of every selection.
  void clear_and_copy_lines(Cx& cx);
  // Inserts `text` at every selection as pieces: each byte range with its style, the gaps
  // between them (and the rest) in the plain style.
  void insert_with_styles(
      Cx& cx, std::string_view text,
      std::span<const std::pair<std::pair<std::size_t, std::size_t>, vuvodo::TextStyle>>
          styled_ranges);
  // Deletes (or, with `cut`, shell-cuts) from every selection to its line start or end.
  void delete_all(Cx& cx, LineDirection direction, bool cut);

  // Undo.
  void record_edit(Cx& cx, EditKind kind);
  void record_selection_change(const vuvodo::AppContext& cx);
  void undo(Cx& cx);
  void redo(Cx& cx);
  void reset_undo_redo_stack(const vuvodo::AppContext& cx);
  void restore_from_snapshot(Cx& cx, ModelSnapshot snapshot);
  // Program-set text held until the next recorded edit.
  void set_pending_snapshot(const vuvodo::AppContext& cx) {
    undo_stack_.set_pending_snapshot(current_undo_item(cx));
  }

 private:
  struct FirstSelection {
    std::size_t head = 0;
    std::size_t tail = 0;
    bool is_cursor = true;
  };

  EditorModel(vuvodo::ModelHandle<Buffer> buffer, vuvodo::ModelHandle<DisplayMap> display_map,
              UndoStack undo_stack)
      : buffer_(std::move(buffer)),
        display_map_(std::move(display_map)),
        undo_stack_(std::move(undo_stack)) {}

  FirstSelection first_selection(const vuvodo::AppContext& cx) const;
  // The state now, its text read only when it is needed.
  UndoItem current_undo_item(const vuvodo::AppContext& cx) const;
  void finish_selection_change(Cx& cx, FirstSelection before);
  void move_vertically(Cx& cx, NewCursorDirection direction, bool select);
  void move_horizontally(Cx& cx, bool right, bool select);
  // Extends every cursor by one character to the left or right, announcing what goes.
  void extend_cursors_for_deletion(Cx& cx, bool right, bool announce);
  // Replaces `ranges` by `text` in one buffer edit; logs `failure` and the error when it fails.
  bool edit_buffer(Cx& cx, std::span<const CharRange> ranges, Text text, bool from_typing,
                   std::string_view failure);

  vuvodo::ModelHandle<Buffer> buffer_;
  vuvodo::ModelHandle<DisplayMap> display_map_;
  std::vector<Selection> selections_;
  std::optional<PendingSelection> pending_selection_;
  UndoStack undo_stack_;
  std::uint64_t autoclosed_pairs_ = 0;
};

}  // namespace vorn::editor
