/*
 * Works out where the block list scrolls to for page keys, jumps to a block and find matches.
 * Everything is measured in lines and nothing is stored: each function takes the old position and
 * returns a new one. A followed bottom is first turned into its top line by `current_top`, and
 * `pinned_at` turns a top on the last page back into following.
 */
#include "app/terminal/view/block_list_scrolling.h"

#include <algorithm>

namespace vorn::terminal {

namespace {
constexpr float kMatchMargin = 3;
}  // namespace

ScrollGeometry ScrollGeometry::of(const BlockList& blocks, float visible_height,
                                  float cell_height) {
  return {cell_height > 0 ? visible_height / cell_height : 0,
          blocks.block_heights().summary().height};
}

// Is 0 for a list that fits in the view, which keeps the clamps below valid.
float ScrollGeometry::max_top() const { return std::max(total_height - visible_lines, 0.0f); }

float ScrollGeometry::current_top(const BlockListScrollPosition& position) const {
  return position.fixed_top_line().value_or(max_top());
}

BlockListScrollPosition ScrollGeometry::pinned_at(float top) const {
  const float clamped = std::clamp(top, 0.0f, max_top());
  // In a list that fits, max_top is 0 and every top ends up following the bottom.
  return clamped >= max_top() ? BlockListScrollPosition::follow_bottom()
                              : BlockListScrollPosition::fixed_top(clamped);
}

BlockListScrollPosition page_up(const BlockListScrollPosition& position,
                                const ScrollGeometry& geometry) {
  // Returns a fixed top directly, so paging up stops following: with 10 of 100 lines visible, the
  // bottom at 90 goes to 81.
  return BlockListScrollPosition::fixed_top(
      std::max(geometry.current_top(position) - geometry.visible_lines + 1, 0.0f));
}

BlockListScrollPosition page_down(const BlockListScrollPosition& position,
                                  const ScrollGeometry& geometry) {
  return geometry.pinned_at(geometry.current_top(position) + geometry.visible_lines - 1);
}

BlockListScrollPosition scroll_to_if_not_visible(const BlockListScrollPosition& position,
                                                 const ScrollGeometry& geometry,
                                                 const BlockList& blocks, BlockIndex index,
                                                 bool block_based_snackbar) {
  const float block_top = blocks.block_top(index);
  if (index.value < blocks.blocks().size()) {
    const float probe = block_based_snackbar
                            ? block_top
                            : block_top + blocks.blocks()[index.value]->command_bottom_offset();
    const float top = geometry.current_top(position);
    // Both comparisons are strict, so a probe line exactly on the top edge counts as not visible
    // and the block is scrolled to.
    if (top < probe && probe < top + geometry.visible_lines) return position;
  }
  return geometry.pinned_at(block_top);
}

BlockListScrollPosition scroll_to_match(const BlockListScrollPosition& position,
                                        const ScrollGeometry& geometry, float match_line) {
  const float margin = geometry.visible_lines > kMatchMargin ? kMatchMargin : 0;
  const float top = geometry.current_top(position);
  float new_top = top;
  // With the top at 100 and 40 lines visible, a match at 102 is less than 103 and moves the top to
  // 102 - 40 + 3 = 65.
  if (match_line < top + margin) {
    new_top = match_line - geometry.visible_lines + margin;
  } else if (match_line > top + geometry.visible_lines - margin) {
    new_top = match_line - margin;
  }
  // Stays a fixed top even at max_top; following the bottom would carry the match away as output
  // arrives.
  return BlockListScrollPosition::fixed_top(std::clamp(new_top, 0.0f, geometry.max_top()));
}

}  // namespace vorn::terminal
