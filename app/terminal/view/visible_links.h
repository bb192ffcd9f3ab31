#pragma once

#include <map>
#include <optional>
#include <variant>
#include <vector>

#include "app/terminal/elements/screen_layout.h"
#include "app/terminal/elements/terminal_view_render_context.h"

namespace vorn::terminal {

// The URLs on screen. Each layout notes what is on screen; the search over it waits for the
// first question about links, so a pane that floods lays out every frame without searching.
// A finished block's links are found once and kept; the block still running is searched over
// its visible rows only, so a long output costs one screen per search.
class VisibleLinks {
 public:
  void update(const BlockListScreen& screen);
  void update_alt_screen();
  // The grids were rewrapped or blocks went away: nothing found so far is trusted.
  void clear();

  // Searches what the last layout showed, under one model lock, if it is not searched yet; the
  // caller must not hold the lock.
  std::optional<WithinModel<PointRange>> url_at(const WithinModel<Point>& point,
                                                const SharedModel& model);
  size_t cached_blocks() const { return finished_.size(); }

 private:
  struct Searched {};
  struct AltScreen {};
  struct FinishedBlock {
    // A block at this index with other rows is not the block searched (the list was cleared).
    size_t rows = 0;
    std::vector<WithinModel<PointRange>> links;
  };
  void search(const SharedModel& model);
  void search_blocks(const BlockListScreen& screen, const TerminalModel& model);
  void search_alt_screen(const TerminalModel& model);
  void add_block(BlockIndex index, const BlockListScreen& screen, const BlockList& blocks);

  std::variant<Searched, BlockListScreen, AltScreen> unsearched_;
  std::vector<WithinModel<PointRange>> links_;
  std::map<BlockIndex, FinishedBlock> finished_;
};

}  // namespace vorn::terminal
