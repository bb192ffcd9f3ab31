/*
 * Keeps bookmarks in a map ordered by block index, so that listing them and finding the nearest
 * neighbour need no sorting. Navigation starts from the tail of the selection's last range.
 */
#include "app/terminal/view/bookmarks.h"

namespace vorn::terminal {

bool Bookmarks::toggle(BlockIndex index) {
  if (entries_.erase(index) > 0) return false;
  entries_.emplace(index, vuvodo::MouseStateHandle());
  return true;
}

std::vector<BlockIndex> Bookmarks::indices() const {
  std::vector<BlockIndex> out;
  out.reserve(entries_.size());
  for (const auto& [index, state] : entries_) out.push_back(index);
  return out;
}

std::optional<BlockIndex> Bookmarks::up_from(const SelectedBlocks& selected) const {
  if (entries_.empty()) return std::nullopt;
  if (const std::optional<BlockIndex> current = current_selected_block(selected)) {
    // The first entry at or after the current block, so the one before it is strictly above, even
    // when the current block is bookmarked itself.
    auto above = entries_.lower_bound(*current);
    if (above != entries_.begin()) return std::prev(above)->first;
  }
  return entries_.rbegin()->first;
}

std::optional<BlockIndex> Bookmarks::down_from(const SelectedBlocks& selected) const {
  if (entries_.empty()) return std::nullopt;
  if (const std::optional<BlockIndex> current = current_selected_block(selected)) {
    // Skips a bookmark on the current block, so moving down can't stay in place.
    auto below = entries_.upper_bound(*current);
    if (below != entries_.end()) return below->first;
  }
  return entries_.begin()->first;
}

std::optional<BlockIndex> current_selected_block(const SelectedBlocks& selected) {
  if (selected.ranges().empty()) return std::nullopt;
  return selected.ranges().back().end;
}

}  // namespace vorn::terminal
