/*
 * Keeps the undo history as a bounded deque of states, with `index_` naming the current one.
 * Recording either pushes a state or overwrites the newest, depending on edit kind, elapsed time
 * and pending text; undo and redo then move the index and hand back a snapshot for the caller to
 * apply.
 */
#include "app/editor/view/undo_stack.h"

#include "base/fatal.h"

namespace vorn::editor {

UndoStack::UndoStack(UndoItem initial) { items_.push_back(std::move(initial)); }

void UndoStack::record_edit(UndoItem snapshot, EditKind kind, Instant now) {
  std::optional<UndoItem> pending = std::exchange(pending_snapshot_, std::nullopt);
  if (index_ + 1 < items_.size()) {
    // A new edit after undo: the redo steps go, and it never merges.
    items_.erase(items_.begin() + static_cast<std::ptrdiff_t>(index_) + 1, items_.end());
    if (pending) {
      push_undo_item_to_stack(std::move(*pending));
      last_edit_kind_ = EditKind::SetText;
    }
    push_undo_item_to_stack(std::move(snapshot));
  } else if (pending) {
    push_undo_item_to_stack(std::move(*pending));
    last_edit_kind_ = EditKind::SetText;
    push_undo_item_to_stack(std::move(snapshot));
  } else if (never_merges(kind) || last_edit_kind_ == EditKind::Fresh || last_edit_kind_ != kind) {
    last_edit_kind_ = kind;
    // The kind stored here is what lets the next edit of the same kind merge.
    push_undo_item_to_stack(std::move(snapshot));
  } else if (!last_edit_time_ || now - *last_edit_time_ >= kMergeWindow) {
    push_undo_item_to_stack(std::move(snapshot));
  } else {
    if (items_.empty()) base::fatal("Stack should never be empty.");
    // No redo steps exist on this path, so the newest item is the current one and `index_` stays
    // put.
    items_.back() = std::move(snapshot);
  }
  last_edit_time_ = now;
}

void UndoStack::push_undo_item_to_stack(UndoItem snapshot) {
  if (items_.empty()) base::fatal("Stack should never be empty");
  // An edit that changed nothing must not cost an extra undo.
  if (items_.back().same_state(snapshot)) {
    items_.back() = std::move(snapshot);
    return;
  }
  if (items_.size() >= max_items_) {
    items_.pop_front();
    // Dropping the front shifts positions down: at 20 items, index 19 becomes 18, then 19 again
    // after the push.
    --index_;
  }
  items_.push_back(std::move(snapshot));
  ++index_;
}

void UndoStack::record_selection_change(
    std::vector<std::pair<std::size_t, std::size_t>> selections) {
  if (pending_snapshot_) {
    pending_snapshot_->selections = std::move(selections);
  } else {
    if (index_ >= items_.size()) base::fatal("undo stack index should name an item");
    items_[index_].selections = std::move(selections);
  }
  // A following edit of another kind then starts its own step instead of merging across the cursor
  // movement.
  last_edit_kind_ = EditKind::SelectionChange;
}

std::optional<ModelSnapshot> UndoStack::undo() {
  if (pending_snapshot_) {
    // Pending text isn't in `items_`, so discarding it already leads back to the current item.
    pending_snapshot_.reset();
  } else if (index_ == 0) {
    return std::nullopt;
  } else {
    --index_;
  }
  return items_[index_].snapshot();
}

std::optional<ModelSnapshot> UndoStack::redo() {
  if (index_ + 1 >= items_.size()) return std::nullopt;
  pending_snapshot_.reset();
  ++index_;
  // Without a last time the next edit is pushed, so it can't overwrite the state just redone.
  last_edit_time_.reset();
  return items_[index_].snapshot();
}

}  // namespace vorn::editor
