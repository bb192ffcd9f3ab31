/*
 * Finds the URLs that a pane shows and answers which of them lies under a point. A layout only
 * records what is on screen, replacing what the layout before it recorded, and url_at() runs the
 * search when a question comes. The search fills one list of links, either from the visible blocks
 * or from the alternate screen, and then marks the layout as searched. Links of finished blocks
 * come from a cache that outlives layouts, while those of a running block are found anew.
 */
#include "app/terminal/view/visible_links.h"

#include <algorithm>

#include "app/terminal/view/link_ranges.h"
#include "app/terminal/view/view_log.h"

namespace vorn::terminal {
namespace {

size_t searched_rows(const Block& block) {
  return block.prompt_grid.len() + block.command_grid.len() + block.output_grid.len();
}

// Wraps each range as a position in the model, so block links and alternate-screen links fit in
// one list.
std::vector<WithinModel<PointRange>> in_model(std::vector<WithinBlock<PointRange>> found) {
  std::vector<WithinModel<PointRange>> out;
  out.reserve(found.size());
  for (auto& link : found) out.push_back({std::move(link)});
  return out;
}

}  // namespace

void VisibleLinks::update(const BlockListScreen& screen) {
  // With no block visible there is nothing to search, so the old links go at once and the layout
  // counts as searched.
  if (!screen.visible_block_range) {
    links_.clear();
    unsearched_ = Searched{};
    return;
  }
  unsearched_ = screen;
}

void VisibleLinks::update_alt_screen() { unsearched_ = AltScreen{}; }

void VisibleLinks::search(const SharedModel& model) {
  // Further questions about the same layout return here without taking the lock.
  if (std::holds_alternative<Searched>(unsearched_)) return;
  // One lock for the whole search: each lock can wait behind a whole batch of the PTY reader.
  auto locked = model->lock();
  if (const auto* screen = std::get_if<BlockListScreen>(&unsearched_)) {
    search_blocks(*screen, *locked);
  } else {
    search_alt_screen(*locked);
  }
  unsearched_ = Searched{};
}

void VisibleLinks::search_blocks(const BlockListScreen& screen, const TerminalModel& model) {
  const BlockRange range = *screen.visible_block_range;
  const size_t count = model.block_list().blocks().size();
  // The layout may be older than the model. Past this check every index in the range names an
  // existing block.
  if (count < range.end.value) return;
  // A cleared list reuses indices: what is cached past its end belonged to other blocks.
  finished_.erase(finished_.lower_bound(BlockIndex{count}), finished_.end());
  links_.clear();
  for (BlockIndex index = range.start; index < range.end; index = BlockIndex{index.value + 1}) {
    add_block(index, screen, model.block_list());
  }
}

void VisibleLinks::add_block(BlockIndex index, const BlockListScreen& screen,
                             const BlockList& blocks) {
  if (index.value >= blocks.blocks().size()) return;
  const Block& block = *blocks.blocks()[index.value];
  if (block.output_grid.len() == 0) return;
  const size_t rows = searched_rows(block);
  if (block.output_grid.finished) {
    auto cached = finished_.find(index);
    // The row count tells whether the cache still fits. If a finished block of 42 rows was cached
    // and, after a clear, one of 14 rows has its index, the counts differ and the new block is
    // searched.
    if (cached == finished_.end() || cached->second.rows != rows) {
      view_log().debug("looking for urls in finished block {} rows 0..{}", index, rows);
      // Searches the whole block, not just its visible rows, so the entry stays good when the user
      // scrolls.
      cached = finished_
                   .insert_or_assign(
                       index,
                       FinishedBlock{
                           rows, in_model(block.find_urls(
                                     {AbsoluteRow(0), index, GridType::Prompt},
                                     {GridType::Output, AbsoluteRow(block.output_grid.len())}))})
                   .first;
    }
    links_.insert(links_.end(), cached->second.links.begin(), cached->second.links.end());
    return;
  }
  WithinBlock<AbsoluteRow> start{AbsoluteRow(0), index, GridType::Prompt};
  // Only the first visible block can begin above the screen; the others are searched from the
  // first row of their prompt.
  if (index == screen.visible_block_range->start && screen.top &&
      screen.top->block_index == index) {
    start = {screen.top->inner.row, index, screen.top->grid};
  }
  // The end is exclusive: it names the row after the last one.
  Block::GridRow end{GridType::Output, AbsoluteRow(block.output_grid.len())};
  // Only the last visible block can run past the screen. With the bottom at row 23 the end is 24,
  // cut to the grid's length should the grid have fewer rows by now.
  if (index.value + 1 == screen.visible_block_range->end.value && screen.bottom &&
      screen.bottom->block_index == index) {
    // The bottom row itself is on screen.
    end = {screen.bottom->grid, std::min(screen.bottom->inner.row + 1,
                                         AbsoluteRow(block.grid(screen.bottom->grid).len()))};
  }
  view_log().debug("looking for urls in unfinished block: start {} end {}", start.inner.value,
                   end.row.value);
  auto found = in_model(block.find_urls(start, end));
  links_.insert(links_.end(), found.begin(), found.end());
}

void VisibleLinks::search_alt_screen(const TerminalModel& model) {
  view_log().debug("looking for urls in alt_screen");
  const GridHandler& grid = model.alt_screen().grid_handler();
  links_.clear();
  // Covers every line of the grid and keeps nothing in the cache, since these links belong to no
  // block.
  for (const PointRange& range :
       url_search(grid, AbsoluteRow(0), AbsoluteRow(grid.grid().total_lines()))) {
    links_.push_back({WithinModel<PointRange>::AltScreen{range}});
  }
}

void VisibleLinks::clear() {
  links_.clear();
  // The cache has to go as well: a rewrap can move links and still leave the row count unchanged,
  // which the check in add_block() would not notice.
  finished_.clear();
}

std::optional<WithinModel<PointRange>> VisibleLinks::url_at(const WithinModel<Point>& point,
                                                            const SharedModel& model) {
  search(model);
  auto found = std::find_if(links_.begin(), links_.end(),
                            [&](const auto& link) { return range_contains(link, point); });
  if (found == links_.end()) return std::nullopt;
  // Returned as a copy, so it stays valid when the next search clears the list.
  return *found;
}

}  // namespace vorn::terminal
