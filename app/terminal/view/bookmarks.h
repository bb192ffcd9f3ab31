#pragma once

#include <iterator>
#include <map>
#include <optional>
#include <vector>

#include "app/terminal/model/blocks/block_index.h"
#include "app/terminal/model/blocks/selected_blocks.h"
#include "ui/elements/mouse_state.h"

namespace vorn::terminal {

// The bookmarked blocks of a view, each with the hover state of its indicator beside the
// scroll bar. Kept until toggled off or the blocks are cleared; never persisted.
class Bookmarks {
 public:
  // Adds or removes the bookmark; true when the block became bookmarked.
  bool toggle(BlockIndex index);
  void clear() { entries_.clear(); }

  bool empty() const { return entries_.empty(); }
  bool contains(BlockIndex index) const { return entries_.contains(index); }
  // Ascending by block index.
  const std::map<BlockIndex, vuvodo::MouseStateHandle>& entries() const { return entries_; }
  std::vector<BlockIndex> indices() const;

  // The nearest bookmark above (up) or below (down) the current block of the selection,
  // wrapping to the newest (up) or the oldest (down) one when there is none that way or
  // nothing is selected. None without bookmarks.
  std::optional<BlockIndex> up_from(const SelectedBlocks& selected) const;
  std::optional<BlockIndex> down_from(const SelectedBlocks& selected) const;

 private:
  std::map<BlockIndex, vuvodo::MouseStateHandle> entries_;
};

// The block where keyboard moves of a selection continue: the tail of its last range.
std::optional<BlockIndex> current_selected_block(const SelectedBlocks& selected);

}  // namespace vorn::terminal
