#pragma once

#include <map>
#include <optional>
#include <vector>

#include "app/terminal/elements/screen_layout.h"
#include "app/terminal/elements/terminal_view_render_context.h"

namespace vorn::terminal {

// The URLs on screen, found again after every layout so that a hover only looks them up.
// A finished block's links are found once and kept; the block still running is searched over
// its visible rows only, so a long output costs one screen per frame.
class VisibleLinks {
 public:
  // Each block is searched under its own short lock.
  void update(const BlockListScreen& screen, const SharedModel& model);
  // The caller holds the model lock.
  void update_alt_screen(const TerminalModel& model);
  // The grids were rewrapped or blocks went away: nothing found so far is trusted.
  void clear();

  const std::vector<WithinModel<PointRange>>& links() const { return links_; }
  std::optional<WithinModel<PointRange>> url_at(const WithinModel<Point>& point) const;
  size_t cached_blocks() const { return finished_.size(); }

 private:
  struct FinishedBlock {
    // A block at this index with other rows is not the block searched (the list was cleared).
    size_t rows = 0;
    std::vector<WithinModel<PointRange>> links;
  };
  void add_block(BlockIndex index, const BlockListScreen& screen, const BlockList& blocks);

  std::vector<WithinModel<PointRange>> links_;
  std::map<BlockIndex, FinishedBlock> finished_;
};

}  // namespace vorn::terminal
