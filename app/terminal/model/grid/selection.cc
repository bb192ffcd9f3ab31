/*
 * Turns the two anchors of a selection into an inclusive range of cells and keeps those anchors on
 * their text while the grid scrolls. `GridHandler::select` stores the anchors as the pointer gives
 * them, in either order and in absolute rows. `to_range` orders, clamps and widens copies of them
 * against the grid as it is at that moment. The two scroll adjusters rewrite the stored anchors
 * instead, and the upward one may drop the selection.
 */
#include "app/terminal/model/grid/selection.h"

#include "app/terminal/model/grid/grid_handler.h"

namespace vorn::terminal {
namespace {

Point step_back(Point p, size_t columns) {
  if (p.col.value > 0) return {p.row, p.col - 1};
  // The very first cell has nothing before it and stays put, which keeps the row from going below
  // zero.
  if (p.row.value == 0) return p;
  return {p.row - 1, Column(columns - 1)};
}

Point step_forward(Point p, size_t columns) {
  if (p.col.value + 1 < columns) return {p.row, p.col + 1};
  return {p.row + 1, Column(0)};
}

bool row_wraps(const Grid& grid, AbsoluteRow row) {
  const Row& r = grid.absolute_row(row);
  return r[r.size() - 1].has(cell_flags::kWrapline);
}

}  // namespace

bool Selection::is_empty_simple() const {
  if (start_point == end_point && start_side == end_side) return true;
  bool start_first = start_point < end_point;
  const Point& a = start_first ? start_point : end_point;
  const Point& b = start_first ? end_point : start_point;
  Side a_side = start_first ? start_side : end_side;
  Side b_side = start_first ? end_side : start_side;
  // Neighbouring cells with their facing sides chosen enclose nothing: the right edge of column 1
  // is the left edge of column 2.
  return a.row == b.row && a.col + 1 == b.col && a_side == Side::Right && b_side == Side::Left;
}

std::optional<PointRange> Selection::to_range(const GridHandler& handler) const {
  const Grid& grid = handler.grid();
  bool start_upper = !(end_point < start_point);
  Point upper = start_upper ? start_point : end_point;
  Side upper_side = start_upper ? start_side : end_side;
  Point lower = start_upper ? end_point : start_point;
  Side lower_side = start_upper ? end_side : start_side;
  if (upper.row.value >= grid.total_lines()) return std::nullopt;
  lower.row = std::min(lower.row, AbsoluteRow(grid.total_lines() - 1));
  const size_t columns = grid.columns();

  switch (selection_type) {
    case SelectionType::Simple:
      // An end anchor on the left half leaves its cell out. From the left of (3, 2) to the left of
      // (4, 0) with 10 columns, the end steps back to (3, 9).
      if (lower_side == Side::Left && upper != lower) lower = step_back(lower, columns);
      if (upper_side == Side::Right) {
        // Compared after the end may have stepped back: with both on one cell, stepping forward
        // would put the start after the end.
        if (upper == lower) return PointRange{upper, lower};
        upper = step_forward(upper, columns);
      }
      return PointRange{upper, lower};
    case SelectionType::Semantic:
      if (upper == lower) {
        if (auto partner = handler.bracket_search(upper)) {
          return *partner < upper ? PointRange{*partner, upper} : PointRange{upper, *partner};
        }
      }
      return PointRange{handler.semantic_search_left(upper), handler.semantic_search_right(lower)};
    case SelectionType::Lines: {
      // The wrap flag sits on the row that continues, so going up asks the row above and going
      // down asks the current row.
      AbsoluteRow first = upper.row;
      while (first.value > 0 && row_wraps(grid, first - 1)) --first;
      AbsoluteRow last = lower.row;
      while (last.value + 1 < grid.total_lines() && row_wraps(grid, last)) ++last;
      return PointRange{{first, Column(0)}, {last, Column(columns - 1)}};
    }
  }
  return std::nullopt;
}

void GridHandler::select(const SelectAction& action) {
  if (auto* begin = std::get_if<select_action::Begin>(&action)) {
    selection_ = Selection{begin->point, begin->side, begin->point, begin->side,
                           begin->selection_type};
  } else if (auto* update = std::get_if<select_action::Update>(&action)) {
    if (selection_) {
      selection_->end_point = update->point;
      selection_->end_side = update->side;
    }
  }
}

// Scrolling moves the selected text; the endpoints follow it as far as the region allows.
void GridHandler::adjust_selection_scrolling_up(VisibleLine origin, size_t count) {
  if (!selection_ || count == 0) return;
  // Taken as the history size before the scroll, so this must run before the grid moves its rows.
  const size_t h0 = grid_.history_size();
  const VisibleLine end = region_end_;
  bool blanks_only = origin.value > 0 && count >= end - origin;
  size_t room = grid_.history_limit() > h0 ? grid_.history_limit() - h0 : 0;
  size_t growth = blanks_only ? 0 : std::min(count, room);
  // With a limit of 100 and 98 rows of history, scrolling by 5 adds 2 rows and drops the 3 oldest.
  size_t dropped = blanks_only || grid_.history_limit() == 0 ? 0 : count - growth;
  const size_t h1 = h0 + growth;

  bool start_first = !(selection_->end_point < selection_->start_point);
  Point* earlier = start_first ? &selection_->start_point : &selection_->end_point;
  Side* earlier_side = start_first ? &selection_->start_side : &selection_->end_side;
  Point* later = start_first ? &selection_->end_point : &selection_->start_point;

  // A point's screen line is counted with the history before the scroll, its new row with the
  // history after it.
  auto move = [&](Point& p, bool is_earlier) -> bool {
    if (p.row.value < h0) {
      p.row -= std::min(p.row.value, dropped);
      return true;
    }
    VisibleLine v(p.row.value - h0);
    if (v >= origin && v <= end) {
      if (v < origin + count) {
        // The text under this anchor is scrolled out of the region. For the later anchor that ends
        // the selection; the earlier one is pinned to the region's first cell.
        if (!is_earlier) return false;
        p = Point{AbsoluteRow(h1 + origin.value), Column(0)};
        *earlier_side = Side::Left;
        return true;
      }
      v -= count;
    }
    p.row = AbsoluteRow(h1 + v.value);
    return true;
  };
  // The later anchor goes first because `reset` destroys both points, and the pointers into the
  // selection must not be used after it.
  if (!move(*later, false)) {
    selection_.reset();
    return;
  }
  move(*earlier, true);
}

void GridHandler::adjust_selection_scrolling_down(VisibleLine origin, size_t count) {
  if (!selection_ || count == 0) return;
  const AbsoluteRow top = grid_.absolute_from_visible(VisibleLine(0));
  const AbsoluteRow last = grid_.absolute_from_visible(region_end_ - 1);
  bool start_first = !(selection_->end_point < selection_->start_point);
  Point& earlier = start_first ? selection_->start_point : selection_->end_point;
  Point& later = start_first ? selection_->end_point : selection_->start_point;
  Side& later_side = start_first ? selection_->end_side : selection_->start_side;
  auto inside = [&](const Point& p) {
    // The comparison with `top` comes first so that the subtraction cannot go below zero for a
    // history row; anchors in history stay where they are.
    return p.row >= top && VisibleLine(p.row - top) >= origin &&
           VisibleLine(p.row - top) <= region_end_;
  };
  bool earlier_inside = inside(earlier);
  if (inside(later)) {
    // With the last region row at 23, an anchor on 22 moved by 3 would reach 25, so it is pinned
    // to the end of row 23.
    if (later.row + count > last) {
      later = Point{last, Column(grid_.columns() - 1)};
      later_side = Side::Right;
    } else {
      later.row += count;
    }
  }
  if (earlier_inside) earlier.row = std::min(earlier.row + count, last);
}

}  // namespace vorn::terminal
