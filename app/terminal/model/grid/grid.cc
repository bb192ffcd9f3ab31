/*
 * Keeps a terminal's screen and scrollback in one row store, scrolling by rotating and swapping
 * whole rows. Offsets count up from the bottom screen line, visible lines down from the top,
 * absolute rows from the oldest. Compaction, at once or in steps, drops trailing blanks and may
 * lower `lines_`; `restore_released` brings them back and has to run before the grid is written
 * again.
 */
#include "app/terminal/model/grid/grid.h"

#include <algorithm>
#include <limits>

namespace vorn::terminal {

// Both sizes are at least 1, so `lines_ - 1` cannot wrap and `compact_some` can divide by the
// width.
Grid::Grid(size_t lines, size_t columns, size_t history_limit)
    : storage_(std::max<size_t>(lines, 1), std::max<size_t>(columns, 1)),
      lines_(std::max<size_t>(lines, 1)),
      columns_(std::max<size_t>(columns, 1)),
      history_limit_(history_limit) {}

void Grid::set_mark(VisiblePoint p, bool on) {
  if (p.line.value >= lines_) return;
  Row& row = visible_row(p.line);
  if (p.col.value >= row.size()) return;
  Cell& cell = row.at_mut(p.col.value);
  cell.flags =
      on ? (cell.flags | cell_flags::kMaxCursorMark) : (cell.flags & ~cell_flags::kMaxCursorMark);
}

// The old mark goes first, while `max_cursor` still tells where it is.
void Grid::move_max_cursor(VisiblePoint to) {
  set_mark(max_cursor, false);
  max_cursor = to;
  set_mark(max_cursor, true);
}

void Grid::reset_lines(VisibleLine start, VisibleLine end) {
  for (VisibleLine line = start; line < end; ++line) {
    visible_row(line).reset(cursor.template_cell);
  }
}

void Grid::scroll_up(VisibleLine start, VisibleLine end, size_t positions) {
  if (positions == 0 || start >= end) return;
  if (start.value > 0 && positions >= end - start) {
    reset_lines(start, end);
    return;
  }
  size_t room = history_limit_ > history_size() ? history_limit_ - history_size() : 0;
  // With a limit of 100 and 98 rows of history, a scroll by 5 adds only 2 rows.
  size_t growth = std::min(positions, room);
  if (growth > 0) {
    storage_.grow_total(growth, columns_, lines_ + history_limit_);
  }
  // Fixed lines above the region are swapped down so the rotation leaves them in place.
  for (size_t line = start.value; line-- > 0;) {
    storage_.swap_offsets(lines_ - 1 - line, lines_ - 1 - (line + positions));
  }
  storage_.rotate_toward_history(positions);
  for (size_t k = 0; k < positions; ++k) {
    storage_.at_offset(k).reset(cursor.template_cell);
  }
  // The row the next one-line scroll recycles.
  storage_.at_offset(storage_.capacity() - 1).prefetch_occupied(Row::Access::Write);
  // Fixed lines below the region come back; the blank rows move up to the region's end.
  for (size_t k = 0; k + end.value < lines_; ++k) {
    storage_.swap_offsets(k, k + positions);
  }
}

void Grid::scroll_down(VisibleLine origin, VisibleLine end, size_t positions) {
  if (positions == 0 || origin >= end) return;
  positions = std::min(positions, end - origin);
  // Works from the bottom up: A B C D moved by 1 becomes D A B C, and the reset then blanks D.
  for (VisibleLine line = end; line > origin + positions;) {
    --line;
    std::swap(visible_row(line), visible_row(line - positions));
  }
  reset_lines(origin, origin + positions);
}

void Grid::clear_viewport() { scroll_up(VisibleLine(0), VisibleLine(lines_), lines_); }

void Grid::clear_history() { storage_.shrink_total(history_size()); }

void Grid::clear_and_reset_saving_cursor_line() {
  clear_history();
  std::swap(visible_row(cursor.point.line), visible_row(VisibleLine(0)));
  cursor.point.line = VisibleLine(0);
  Cell default_cell;
  for (VisibleLine line(1); line.value < lines_; ++line) {
    visible_row(line).reset(default_cell);
  }
}

void Grid::reset() {
  clear_history();
  // Replaced before the loop, so the rows are filled from a default template.
  cursor = Cursor{};
  saved_cursor = Cursor{};
  max_cursor = VisiblePoint{};
  for (size_t k = 0; k < storage_.total_lines(); ++k) {
    storage_.at_offset(k).reset(cursor.template_cell);
  }
}

void Grid::compact() {
  // A compaction in steps already under way starts over from the oldest row.
  make_whole();
  compact_some(std::numeric_limits<size_t>::max());
}

bool Grid::compact_some(size_t cells) {
  if (compaction_ == Compaction::Compact) return true;
  if (compaction_ == Compaction::Whole) {
    compaction_ = Compaction::InSteps;
    rows_compacted_ = 0;
  }
  const size_t total = storage_.total_lines();
  // At least one row, so every step makes progress; 1000 cells at 80 columns are 12 rows.
  const size_t rows = std::max<size_t>(cells / columns_, 1);
  // Compares by subtraction, since adding the huge row count `compact` can ask for might overflow.
  const size_t end = rows >= total - rows_compacted_ ? total : rows_compacted_ + rows;
  for (; rows_compacted_ < end; ++rows_compacted_) {
    storage_[AbsoluteRow(rows_compacted_)].compact();
  }
  if (rows_compacted_ < total) return false;
  release_blank_lines();
  return true;
}

void Grid::release_blank_lines() {
  const size_t furthest =
      std::max({cursor.point.line.value, saved_cursor.point.line.value, max_cursor.line.value});
  std::vector<Row> rows = storage_.take_rows_oldest_first();
  // Absolute rows keep their numbers: only rows below every cursor and every stored cell go.
  size_t kept_lines = lines_;
  while (kept_lines > furthest + 1) {
    const Row& bottom = rows[rows.size() - 1 - (lines_ - kept_lines)];
    if (bottom.stored_cells() > 0 || bottom.has_zero_width()) break;
    --kept_lines;
  }
  rows.resize(rows.size() - (lines_ - kept_lines));
  rows.shrink_to_fit();
  storage_.replace_rows(std::move(rows));
  storage_.set_visible_lines(kept_lines);
  released_lines_ = lines_ - kept_lines;
  lines_ = kept_lines;
  compaction_ = Compaction::Compact;
}

// After a partial compaction `released_lines_` is 0 and only the rows are made whole. Blank rows
// join at the newest end, so absolute row numbers hold.
void Grid::restore_released() {
  std::vector<Row> rows = storage_.take_rows_oldest_first();
  for (Row& row : rows) row.make_whole();
  rows.reserve(rows.size() + released_lines_);
  for (size_t i = 0; i < released_lines_; ++i) rows.emplace_back(columns_);
  storage_.replace_rows(std::move(rows));
  lines_ += released_lines_;
  storage_.set_visible_lines(lines_);
  released_lines_ = 0;
  compaction_ = Compaction::Whole;
}

}  // namespace vorn::terminal
