// Text selection across the blocks of a block list, kept in block-list coordinates and turned
// into grid points when it is expanded, measured or copied.
#include <algorithm>

#include "app/terminal/model/blocks/block_list.h"
#include "base/fatal.h"
#include "base/sum_tree/cursor.h"

namespace vorn::terminal {
namespace {

// An index past the end is a broken invariant and ends the program, so callers use the reference
// without a check.
const Block& block_at(const std::vector<std::unique_ptr<Block>>& blocks, BlockIndex index) {
  if (index.value >= blocks.size()) base::fatal("Block index should be valid.");
  return *blocks[index.value];
}

// A prompt grid counts as existing when the block honors PS1; asking for one otherwise is fatal,
// so callers that can't be sure test `honor_ps1()` first.
const BlockGrid& grid_at(const Block& block, GridType type) {
  if (type == GridType::Prompt && !block.honor_ps1()) base::fatal("Grid for location should exist");
  return block.grid(type);
}

// The last row of a grid's counted rows, not below 0.
size_t last_row(const BlockGrid& grid) { return grid.len() == 0 ? 0 : grid.len() - 1; }

// Whole anchors are swapped, so each side stays with its point. Points alone decide: with equal
// points the stored order stands, whatever the sides.
std::pair<BlockListAnchor, BlockListAnchor> ordered(const BlockListSelection& selection) {
  if (selection.end.point < selection.start.point) return {selection.end, selection.start};
  return {selection.start, selection.end};
}

GridType first_grid(const Block& block) {
  return block.honor_ps1() ? GridType::Prompt : GridType::Command;
}

// The plain text of one grid from `from` (its start when absent) to `to` (its end when absent).
std::string grid_text(const BlockGrid& grid, std::optional<Point> from, std::optional<Point> to) {
  const size_t rows = grid.len();
  if (rows == 0) return {};
  const size_t columns = grid.grid().columns();
  // The early return above keeps `rows - 1` from wrapping. Both bounds are pulled back to this
  // cell, so with 3 rows of 80 columns a point in row 9 becomes row 2, column 79.
  const Point end_of_grid{AbsoluteRow(rows - 1), Column(columns == 0 ? 0 : columns - 1)};
  const Point start = std::min(from.value_or(Point{}), end_of_grid);
  const Point end = std::min(to.value_or(end_of_grid), end_of_grid);
  if (end < start) return {};
  return grid.grid_handler().bounds_to_string(start, end, false);
}

// The text of a block's grids from `from_grid` through `to_grid`, the first from `from` and the
// last up to `to`, in the order prompt, command, output; empty texts are left out.
std::string block_text(const Block& block, GridType from_grid, std::optional<Point> from,
                       GridType to_grid, std::optional<Point> to) {
  std::string text;
  bool any = false;
  for (GridType type : {GridType::Prompt, GridType::Command, GridType::Output}) {
    // Relies on the enumerators being declared in the order prompt, command, output.
    if (type < from_grid || type > to_grid) continue;
    if (type == GridType::Prompt && !block.honor_ps1()) continue;
    // A bound applies just to the grid it belongs to, and grids in between are taken whole. When
    // both ends are in one grid, both bounds apply to it.
    std::string part = grid_text(block.grid(type), type == from_grid ? from : std::nullopt,
                                 type == to_grid ? to : std::nullopt);
    if (part.empty()) continue;
    if (any) text += '\n';
    text += part;
    any = true;
  }
  return text;
}

}  // namespace

BlockListPoint BlockList::from_within_block_point(const GridPoint& point) const {
  const Block& block = block_at(blocks_, point.block_index);
  float offset = 0;
  switch (point.grid) {
    case GridType::Prompt:
      offset = block.padding_top();
      break;
    case GridType::Command:
      offset = block.command_grid_offset();
      break;
    case GridType::Output:
      offset = block.output_grid_offset();
      break;
  }
  return BlockListPoint{
      block_top(point.block_index) + offset + static_cast<float>(point.inner.row.value),
      point.inner.col.value};
}

std::optional<GridPoint> BlockList::clamp_block_list_point_to_grid(BlockListPoint point) const {
  base::sum_tree::Cursor<BlockHeightItem, BlockHeight, BlockHeightSummary> cursor(block_heights_);
  // The right bias gives a row on the border of two items to the lower one, and passes hidden
  // blocks of height 0: row 0 finds the first block that has a height.
  cursor.seek(BlockHeight{point.row}, base::sum_tree::Bias::Right);
  const BlockHeightItem* item = cursor.item();
  // Past the last item, or on a gap, separator or banner, there is no grid to point into.
  if (!item || item->kind != BlockHeightItem::Kind::Block) return std::nullopt;
  // The cursor has summed the items before this one, so their block count is this block's index.
  const BlockIndex index(cursor.sum_position().block_count);
  if (index.value >= blocks_.size()) return std::nullopt;
  const Block& block = *blocks_[index.value];

  const size_t columns = block_size_.size.columns;
  const size_t last_column = columns == 0 ? 0 : columns - 1;
  // An anchor moved to the column count stands for the end of its row.
  const size_t column = std::min(point.column, last_column);
  auto at = [&](GridType grid, size_t row, size_t col) {
    return GridPoint{Point{AbsoluteRow(row), Column(col)}, index, grid};
  };
  const GridPoint end_of_command = at(GridType::Command, last_row(block.command_grid), last_column);
  // `find` works from the block's own top, so the heights of the items above are taken off first.
  const BlockSection section = block.find(point.row - cursor.sum_position().height);
  switch (section.kind) {
    case BlockSection::Kind::TopPadding:
      // Padding above the text stands for its first cell whatever the column, so a selection begun
      // there takes the text from its start.
      return at(block.honor_ps1() ? GridType::Prompt : GridType::Command, 0, 0);
    case BlockSection::Kind::PromptRow:
      return block.honor_ps1() ? at(GridType::Prompt, section.row, column)
                               : at(GridType::Command, 0, 0);
    case BlockSection::Kind::CommandPadding:
      return at(GridType::Command, 0, 0);
    case BlockSection::Kind::CommandRow:
      return at(GridType::Command, section.row, column);
    case BlockSection::Kind::MiddlePadding:
      // Below the command the whole last row counts as passed, hence the last column and not the
      // point's own.
      return end_of_command;
    case BlockSection::Kind::OutputRow:
      return at(GridType::Output, section.row, column);
    case BlockSection::Kind::BottomPadding:
      // Without output there is no row above this padding but the command's, so the point goes to
      // the command's end. With output it leaves the switch and lands on the last output row.
      if (block.output_grid.is_empty()) return end_of_command;
      break;
    case BlockSection::Kind::BlockBottom:
    case BlockSection::Kind::OutsideBlock:
      break;
  }
  return at(GridType::Output, last_row(block.output_grid), column);
}

// Resolves the stored anchors against the grids as they are now, then lets the selection type
// widen them. Nullopt means that nothing is selected or that an end has no grid under it;
// selection_range and selection_to_string pass that on.
std::optional<ExpandedSelection> BlockList::expand_selection() const {
  if (!selection_) return std::nullopt;
  const auto [first, last] = ordered(*selection_);
  if (selection_->selection_type == SelectionType::Simple) {
    // From the right half of column 5 to the left half of column 6 no cell is covered. Other
    // selection types skip this test, since they can take a word or line from a single spot.
    const bool adjacent_halves = first.point.row == last.point.row && first.side == Side::Right &&
                                 last.side == Side::Left &&
                                 last.point.column == first.point.column + 1;
    if (first == last || adjacent_halves) return std::nullopt;
  }
  const std::optional<GridPoint> from = clamp_block_list_point_to_grid(first.point);
  const std::optional<GridPoint> to = clamp_block_list_point_to_grid(last.point);
  if (!from || !to) return std::nullopt;

  auto expand = [&](const GridPoint& where, Point a, Side a_side, Point b, Side b_side) {
    const Block& block = block_at(blocks_, where.block_index);
    return Selection{a, a_side, b, b_side, selection_->selection_type}.to_range(
        grid_at(block, where.grid).grid_handler());
  };
  std::optional<Point> start;
  std::optional<Point> end;
  if (from->block_index == to->block_index && from->grid == to->grid) {
    auto range = expand(*from, from->inner, first.side, to->inner, last.side);
    if (!range) return std::nullopt;
    start = range->start;
    end = range->end;
  } else {
    // A range can be expanded within one grid at a time. The first grid is expanded from the start
    // to its last cell and the last grid from its origin to the end; of these, just the outer two
    // points are kept.
    const BlockGrid& first_grid = grid_at(block_at(blocks_, from->block_index), from->grid);
    const size_t columns = first_grid.grid().columns();
    const Point first_end{AbsoluteRow(last_row(first_grid)),
                          Column(columns == 0 ? 0 : columns - 1)};
    auto head = expand(*from, from->inner, first.side, first_end, Side::Right);
    auto tail = expand(*to, Point{}, Side::Left, to->inner, last.side);
    if (!head || !tail) return std::nullopt;
    start = head->start;
    end = tail->end;
  }
  // Clamping and expansion may both have moved the ends, so the list points are computed again
  // from the grid points.
  const GridPoint start_point{*start, from->block_index, from->grid};
  const GridPoint end_point{*end, to->block_index, to->grid};
  return ExpandedSelection{{from_within_block_point(start_point), start_point},
                           {from_within_block_point(end_point), end_point}};
}

// Widens the expanded ends to whole wide characters, in list coordinates. The copied text doesn't
// pass through here; selection_to_string works from the grid points.
std::optional<std::pair<BlockListPoint, BlockListPoint>> BlockList::selection_range() const {
  std::optional<ExpandedSelection> expanded = expand_selection();
  if (!expanded) return std::nullopt;
  // The cell under a grid point, when the point lies inside a grid that exists.
  auto cell_at = [&](const GridPoint& p) -> const Cell* {
    const Block& block = block_at(blocks_, p.block_index);
    if (p.grid == GridType::Prompt && !block.honor_ps1()) return nullptr;
    const Grid& grid = block.grid(p.grid).grid();
    // Clamping answers row 0 even for an empty grid, so the row has to be checked before it is
    // read.
    if (p.inner.row.value >= grid.total_lines() || p.inner.col.value >= grid.columns()) {
      return nullptr;
    }
    return &grid.absolute_row(p.inner.row)[p.inner.col.value];
  };
  BlockListPoint start = expanded->start.point;
  BlockListPoint end = expanded->end.point;
  const Cell* start_cell = cell_at(expanded->start.grid_point);
  // A wide character fills a cell and the spacer after it. With one in columns 2 and 3, a start at
  // 3 moves to 2, and below an end at 2 moves to 3, but never past the last column.
  if (start_cell && start_cell->has(cell_flags::kWideSpacer) && start.column > 0) --start.column;
  const Cell* end_cell = cell_at(expanded->end.grid_point);
  const size_t columns = block_size_.size.columns;
  if (end_cell && end_cell->has(cell_flags::kWide) && end.column + 1 < columns) ++end.column;
  return std::pair{start, end};
}

std::optional<std::string> BlockList::selection_to_string() const {
  std::optional<ExpandedSelection> expanded = expand_selection();
  if (!expanded) return std::nullopt;
  const GridPoint& from = expanded->start.grid_point;
  const GridPoint& to = expanded->end.grid_point;
  if (from.block_index == to.block_index) {
    return block_text(block_at(blocks_, from.block_index), from.grid, from.inner, to.grid,
                      to.inner);
  }
  // The first block runs on to the end of its output and the last one starts at its first grid.
  // "line\nsecond" from one block and a prompt "$" with command "ls" in the next give
  // "line\nsecond\n$\nls".
  std::string text = block_text(block_at(blocks_, from.block_index), from.grid, from.inner,
                                GridType::Output, std::nullopt);
  for (uint64_t i = from.block_index.value + 1; i < to.block_index.value; ++i) {
    const Block& block = block_at(blocks_, i);
    // Skipped before the newline is added, so hidden blocks leave no blank lines in the copied
    // text.
    if (block.height() < kHeightEpsilon) continue;
    text += '\n';
    text += block_text(block, first_grid(block), std::nullopt, GridType::Output, std::nullopt);
  }
  const Block& last = block_at(blocks_, to.block_index);
  text += '\n';
  text += block_text(last, first_grid(last), std::nullopt, to.grid, to.inner);
  return text;
}

std::vector<WithinBlock<PossiblePath>> BlockList::possible_file_paths_at_point(
    const GridPoint& point) const {
  // The point must lie in the command or output grid. Results carry its block and grid along, so a
  // path's position can be mapped back to the list.
  const Block& block = block_at(blocks_, point.block_index);
  const BlockGrid& grid = point.grid == GridType::Command ? block.command_grid : block.output_grid;
  std::vector<WithinBlock<PossiblePath>> out;
  for (PossiblePath& path :
       vorn::terminal::possible_file_paths_at_point(grid.grid_handler(), point.inner)) {
    out.push_back({std::move(path), point.block_index, point.grid});
  }
  return out;
}

// For a list that has become shorter. With a total of 5 lines, a selection from row 2 to row 1000
// now ends at row 4, and one that starts at row 900 is dropped.
void BlockList::clamp_selection_to_height(float total_height) {
  if (!selection_) return;
  const bool start_is_later = selection_->end.point < selection_->start.point;
  BlockListAnchor& later = start_is_later ? selection_->start : selection_->end;
  const BlockListAnchor& earlier = start_is_later ? selection_->end : selection_->start;
  if (earlier.point.row > total_height) {
    selection_.reset();
    return;
  }
  if (later.point.row > total_height) {
    // The column count is one past the last column and marks the row's end;
    // clamp_block_list_point_to_grid turns it into the last column.
    later.point = BlockListPoint{total_height - 1, block_size_.size.columns};
  }
}

// Must run once for each dropped row, after the linefeed has been performed. Anchors in the active
// grid follow their text up one line; those elsewhere stay, as their rows did not move.
void BlockList::shift_selection_for_full_history() {
  if (!selection_) return;
  const bool start_is_later = selection_->end.point < selection_->start.point;
  BlockListAnchor& later = start_is_later ? selection_->start : selection_->end;
  BlockListAnchor& earlier = start_is_later ? selection_->end : selection_->start;
  // Both ends are resolved before either is moved, so the tests below see the rows as the anchors
  // were set.
  const std::optional<GridPoint> earlier_grid = clamp_block_list_point_to_grid(earlier.point);
  const std::optional<GridPoint> later_grid = clamp_block_list_point_to_grid(later.point);
  if (!earlier_grid || !later_grid) return;

  const BlockIndex active_index(blocks_.size() - 1);
  // The grid that receives output, and so the one that lost its oldest row.
  const GridType active_type =
      active().state() == BlockState::BeforeExecution ? GridType::Command : GridType::Output;
  auto in_active_grid = [&](const GridPoint& p) {
    return p.block_index == active_index && p.grid == active_type;
  };
  auto up_one = [](BlockListPoint& p) { p.row = std::max(0.0f, p.row - 1); };
  const bool earlier_moves = in_active_grid(*earlier_grid);
  if (earlier_moves) {
    if (earlier_grid->inner.row.value > 0) {
      up_one(earlier.point);
    } else {
      // The line under this anchor is gone, so the selection now begins at the start of the new
      // first row: row 0, column 6 becomes row 0, column 0.
      earlier.point.column = 0;
    }
  }
  if (in_active_grid(*later_grid)) {
    up_one(later.point);
    if (later_grid->inner.row.value == 0) {
      if (earlier_moves) {
        // The later end was on the dropped row, so the earlier one in the same grid was too, and
        // nothing selected is left.
        selection_.reset();
      } else {
        const size_t columns = block_size_.size.columns;
        // The selection began above this grid and its last line is gone. The anchor now sits on
        // the line above, and the last column keeps that line selected to its end.
        later.point.column = columns == 0 ? 0 : columns - 1;
      }
    }
  }
}

}  // namespace vorn::terminal
