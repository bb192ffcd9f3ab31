/*
 * Reads fragments into styled runs on demand and compares undo states, trying selections, tree
 * identity and text measures before any text is walked.
 */
#include "app/editor/view/undo_item.h"

#include "app/editor/buffer_chars.h"

namespace vorn::editor {

std::vector<StyledRun> styled_runs(const Fragments& fragments) {
  std::vector<StyledRun> runs;
  TextStyleRuns walk(fragments);
  while (std::optional<TextRun> run = walk.next()) {
    runs.push_back({std::move(run->text), run->style});
  }
  return runs;
}

const std::vector<StyledRun>& UndoItem::styled_text() const {
  // An item without fragments was built from a snapshot and has its runs already, so the
  // dereference needs no check.
  if (!runs_) runs_ = styled_runs(*fragments_);
  return *runs_;
}

bool UndoItem::same_state(const UndoItem& other) const {
  if (selections != other.selections) return false;
  if (fragments_ && other.fragments_) {
    // One tree is one text; texts that measure differently differ.
    if (&fragments_->node() == &other.fragments_->node()) return true;
    if (!(fragments_->summary().text == other.fragments_->summary().text)) return false;
  }
  return styled_text() == other.styled_text();
}

}  // namespace vorn::editor
