/*
 * Turns two selection anchors into the inclusive range of cells they cover. The anchors are put in
 * order and clamped to the grid first; line and word selections then return without applying the
 * sides. A simple selection goes on to apply them, which may leave no cell, and finally takes in
 * both halves of a wide character at either end.
 */
#include "app/terminal/model/grid_selection.h"

#include <algorithm>
#include <tuple>

namespace vorn::terminal {
namespace {

bool is_word_separator(char32_t c) {
  return c == U' ' || c == U'\t' || c == U'\'' || c == U'"' || c == U'(' || c == U')' ||
         c == U'[' || c == U']' || c == U'{' || c == U'}' || c == U'<' || c == U'>' ||
         c == U'|' || c == U',' || c == U';' || c == U'`';
}

bool is_separator_at(const Grid& grid, Point p) {
  return is_word_separator(grid.absolute_row(p.row)[p.col].c);
}

}  // namespace

std::optional<SelectionRange> selection_to_range(const Grid& grid, SelectionAnchor first,
                                                 SelectionAnchor second, SelectionType type) {
  const size_t columns = grid.columns();
  const size_t rows = grid.total_lines();
  if (columns == 0 || rows == 0) return std::nullopt;
  // Left sorts before right within one cell, so a leftward drag inside a single cell is swapped
  // too.
  auto order = [](const SelectionAnchor& a) {
    return std::tuple(a.point.row, a.point.col, a.side == Side::Right);
  };
  if (order(second) < order(first)) std::swap(first, second);
  // Clamping must come before is_separator_at indexes the grid. The early return above keeps `rows
  // - 1` and `columns - 1` from wrapping below zero.
  Point start{std::min(first.point.row, rows - 1), std::min(first.point.col, columns - 1)};
  Point end{std::min(second.point.row, rows - 1), std::min(second.point.col, columns - 1)};

  switch (type) {
    case SelectionType::Lines:
      return SelectionRange{{start.row, 0}, {end.row, columns - 1}};
    case SelectionType::Semantic:
      // Widening stays within the row, and an end lying on a separator does not move: both anchors
      // on the `b` of `a bc d` give `bc`.
      if (!is_separator_at(grid, start)) {
        while (start.col > 0 && !is_separator_at(grid, {start.row, start.col - 1})) --start.col;
      }
      if (!is_separator_at(grid, end)) {
        while (end.col + 1 < columns && !is_separator_at(grid, {end.row, end.col + 1})) ++end.col;
      }
      return SelectionRange{start, end};
    case SelectionType::Simple:
      break;
  }
  if (first == second) return std::nullopt;
  // A start on a cell's right half begins at the next cell; an end on a left half stops at
  // the cell before.
  if (first.side == Side::Right) {
    if (start.col + 1 < columns) {
      ++start.col;
    } else if (start.row + 1 < rows) {
      start = {start.row + 1, 0};
    } else {
      return std::nullopt;
    }
  }
  if (second.side == Side::Left) {
    if (end.col > 0) {
      --end.col;
    } else if (end.row > 0) {
      end = {end.row - 1, columns - 1};
    } else {
      return std::nullopt;
    }
  }
  // Column 3 right to column 4 left gives start 4 and end 3: the anchors enclose no cell.
  if (end < start) return std::nullopt;
  // Either half of a wide character selects all of it.
  if (start.col > 0 && grid.absolute_row(start.row)[start.col].has(cell_flags::kWideSpacer)) {
    --start.col;
  }
  if (end.col + 1 < columns && grid.absolute_row(end.row)[end.col].has(cell_flags::kWide)) {
    ++end.col;
  }
  return SelectionRange{start, end};
}

}  // namespace vorn::terminal
