#pragma once

#include <chrono>
#include <cstddef>
#include <deque>
#include <optional>
#include <utility>
#include <vector>

#include "app/editor/view/edit_kind.h"
#include "app/editor/view/model_snapshot.h"
#include "app/editor/view/undo_item.h"

namespace vorn::editor {

// Undo by whole snapshots: `items` (oldest first, never empty) and the position of the one that
// matches the editor now. Records of one merging kind within 500 ms replace the newest item.
class UndoStack {
 public:
  using Instant = std::chrono::steady_clock::time_point;
  static constexpr std::size_t kMaxItems = 20;
  static constexpr std::chrono::milliseconds kMergeWindow{500};

  explicit UndoStack(UndoItem initial);

  // After an edit: `state` is the state it left, `now` the monotonic time.
  void record_edit(UndoItem state, EditKind kind, Instant now);
  // After a selection change: the selections replace those of the current (or pending) state.
  void record_selection_change(std::vector<std::pair<std::size_t, std::size_t>> selections);
  // The state to restore, or none at the oldest item.
  std::optional<ModelSnapshot> undo();
  // The state to restore, or none at the newest item.
  std::optional<ModelSnapshot> redo();
  // Program-set text that is not yet an undo step; pushed before the next recorded edit.
  void set_pending_snapshot(UndoItem state) { pending_snapshot_ = std::move(state); }

  // Appends, replacing an identical newest item and dropping the oldest beyond capacity.
  void push_undo_item_to_stack(UndoItem state);

  const std::deque<UndoItem>& items() const { return items_; }
  std::size_t index() const { return index_; }
  EditKind last_edit_kind() const { return last_edit_kind_; }
  const std::optional<UndoItem>& pending_snapshot() const { return pending_snapshot_; }

 private:
  std::deque<UndoItem> items_;
  std::optional<Instant> last_edit_time_;
  std::size_t index_ = 0;
  std::optional<UndoItem> pending_snapshot_;
  std::size_t max_items_ = kMaxItems;
  EditKind last_edit_kind_ = EditKind::Fresh;
};

}  // namespace vorn::editor
