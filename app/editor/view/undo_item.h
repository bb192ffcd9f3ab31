#pragma once

#include <cstddef>
#include <optional>
#include <utility>
#include <vector>

#include "app/editor/buffer.h"
#include "app/editor/view/model_snapshot.h"

namespace vorn::editor {

// The visible text of `fragments` as runs of one style.
std::vector<StyledRun> styled_runs(const Fragments& fragments);

// One state on the undo stack. Its text may be held as the buffer's fragment tree as it was
// (sharing the tree costs one count) and is read into styled runs only when the state is
// restored or compared with another of the same size: recording an edit never walks the text.
class UndoItem {
 public:
  using Selections = std::vector<std::pair<std::size_t, std::size_t>>;

  UndoItem(ModelSnapshot snapshot)  // NOLINT: a read snapshot is an item as it stands
      : selections(std::move(snapshot.selections)), runs_(std::move(snapshot.styled_text)) {}
  UndoItem(Selections selections, Fragments fragments)
      : selections(std::move(selections)), fragments_(std::move(fragments)) {}

  const std::vector<StyledRun>& styled_text() const;
  ModelSnapshot snapshot() const { return {selections, styled_text()}; }
  operator ModelSnapshot() const { return snapshot(); }  // NOLINT: reads as the snapshot it is

  // The same selections and the same styled text.
  bool same_state(const UndoItem& other) const;

  Selections selections;

 private:
  std::optional<Fragments> fragments_;
  mutable std::optional<std::vector<StyledRun>> runs_;
};

}  // namespace vorn::editor
