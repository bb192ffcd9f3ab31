#pragma once

#include "app/terminal/model/blocks/block_list.h"
#include "app/terminal/view/block_list_scroll_position.h"

namespace vorn::terminal {

// The vertical extents, in lines, that every scroll of the block list is measured against.
struct ScrollGeometry {
  float visible_lines = 0;
  float total_height = 0;

  // From the visible height in pixels and the cell height; the caller holds the model lock.
  static ScrollGeometry of(const BlockList& blocks, float visible_height, float cell_height);

  // The top line while the list's end sits on the bottom edge.
  float max_top() const;
  float current_top(const BlockListScrollPosition& position) const;
  // Pinned at `top` clamped into the list; following the bottom from the last page on.
  BlockListScrollPosition pinned_at(float top) const;
};

// One page less one line up; never above the first line.
BlockListScrollPosition page_up(const BlockListScrollPosition& position,
                                const ScrollGeometry& geometry);
// One page less one line down; from the last page on the view follows the bottom again, so
// new output stays in view.
BlockListScrollPosition page_down(const BlockListScrollPosition& position,
                                  const ScrollGeometry& geometry);

// Keeps the position while block `index` shows on screen; otherwise brings the block's top to
// the top edge. `block_based_snackbar` probes the block's top line instead of the line below
// its command. An index past the end follows the bottom. The caller holds the model lock.
BlockListScrollPosition scroll_to_if_not_visible(const BlockListScrollPosition& position,
                                                 const ScrollGeometry& geometry,
                                                 const BlockList& blocks, BlockIndex index,
                                                 bool block_based_snackbar);

// Brings the line of a find match into view with a margin of three lines (none when at most
// three lines show): a match above lands the margin above the bottom edge, one below the
// margin below the top edge. Always pins the view.
BlockListScrollPosition scroll_to_match(const BlockListScrollPosition& position,
                                        const ScrollGeometry& geometry, float match_line);

}  // namespace vorn::terminal
