// Undo and redo by whole snapshots of the text and the selections.

#include "app/editor/view/editor_model.h"
#include "app/editor/view/resolved.h"
#include "base/fatal.h"

namespace vorn::editor {

using base::sum_tree::Bias;

namespace {

// Turns selections into plain offsets, which can be resolved again after the text has been cleared
// and rebuilt. The pairs are (head, tail), as to_offset gives them, and restore_from_snapshot
// unpacks them in that order; swapping one side would reverse the direction of restored
// selections.
std::vector<std::pair<std::size_t, std::size_t>> offsets_of(
    const std::vector<Selection>& selections, const Buffer& buffer) {
  std::vector<std::pair<std::size_t, std::size_t>> offsets;
  offsets.reserve(selections.size());
  for (const Selection& selection : selections) offsets.push_back(selection.to_offset(buffer));
  return offsets;
}

}  // namespace

void EditorModel::record_edit(Cx& cx, EditKind kind) {
  // The main loop's clock, which tests move by hand.
  undo_stack_.record_edit(current_undo_item(cx), kind,
                          cx.app().platform->main_thread_timers().now());
}

// Offsets and fragments are read from the same buffer state, so the selections fit the text they
// are stored with.
UndoItem EditorModel::current_undo_item(const vuvodo::AppContext& cx) const {
  return UndoItem(offsets_of(selections_, buffer(cx)), buffer(cx).fragments());
}

// Passes on offsets alone, since a selection change leaves the text as it was.
void EditorModel::record_selection_change(const vuvodo::AppContext& cx) {
  undo_stack_.record_selection_change(offsets_of(selections_, buffer(cx)));
}

// The stack picks the target and moves its own position; with no target the model is left
// untouched.
void EditorModel::undo(Cx& cx) {
  if (std::optional<ModelSnapshot> target = undo_stack_.undo()) {
    restore_from_snapshot(cx, std::move(*target));
  }
}

void EditorModel::redo(Cx& cx) {
  if (std::optional<ModelSnapshot> target = undo_stack_.redo()) {
    restore_from_snapshot(cx, std::move(*target));
  }
}

// Replaces the stack as a whole, so the earlier undo and redo steps are gone, while the buffer and
// the current selections are not touched.
void EditorModel::reset_undo_redo_stack(const vuvodo::AppContext& cx) {
  undo_stack_ = UndoStack(
      ModelSnapshot{offsets_of(selections_, buffer(cx)), {StyledRun{"", vuvodo::TextStyle()}}});
}

// The text must be back before the selections, because their offsets are resolved to anchors in
// it. Runs are inserted one after another at a growing offset: "ab" and "cd" go in at 0 and 2,
// each with its own style.
void EditorModel::restore_from_snapshot(Cx& cx, ModelSnapshot snapshot) {
  clear_selections(cx);
  clear_buffer(cx);
  merge_selections(cx);
  std::size_t offset = 0;
  for (StyledRun& run : snapshot.styled_text) {
    const CharRange at{offset, offset};
    Text text = Text::from(std::move(run.text)).with_style(run.style);
    // Measured here because the text is moved into the edit below.
    const std::size_t length = text.len();
    // After a failed run later runs would land at the wrong offsets: stop with what is back.
    if (!edit_buffer(cx, std::span(&at, 1), std::move(text), false, "error inserting text: ")) {
      break;
    }
    offset += length;
  }
  const Buffer& text = buffer(cx);
  std::vector<Selection> rebuilt;
  for (const auto& [head, tail] : snapshot.selections) {
    // Starting from a cursor at the tail and then moving the head restores the direction: the pair
    // (1, 3) becomes a reversed selection. Offsets are capped at the text's length, which can be
    // shorter than the snapshot's if a run failed.
    Selection selection = Selection::cursor(resolved_anchor(
        text, std::min(tail, text.len()), Bias::Left, "Anchor should exist at range end."));
    selection.set_head(text, resolved_anchor(text, std::min(head, text.len()), Bias::Left,
                                             "Anchor should exist at range start."));
    rebuilt.push_back(selection);
  }
  // A snapshot without selections keeps what the clearing above left, so the list is not replaced
  // by an empty one.
  if (!rebuilt.empty()) selections_ = std::move(rebuilt);
}

}  // namespace vorn::editor
