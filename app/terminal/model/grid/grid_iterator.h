#pragma once

#include "app/terminal/model/grid/grid.h"

namespace vorn::terminal {

// Walks the cells of a grid in reading order, across row ends, in both directions.
class GridIterator {
 public:
  GridIterator(const Grid& grid, Point point) : grid_(grid), point_(point) {}

  Point point() const { return point_; }

  // The next cell, or nothing at the buffer's last cell (the position then stays).
  const Cell* next() {
    const Column last_col(grid_.columns() - 1);
    if (point_.row.value + 1 >= grid_.total_lines() && point_.col >= last_col) return nullptr;
    if (point_.col >= last_col) {
      point_ = {point_.row + 1, Column(0)};
    } else {
      ++point_.col;
    }
    return cell();
  }

  // The previous cell, or nothing at row 0, column 0.
  const Cell* prev() {
    if (point_.row.value == 0 && point_.col.value == 0) return nullptr;
    if (point_.col.value == 0) {
      point_ = {point_.row - 1, Column(grid_.columns() - 1)};
    } else {
      --point_.col;
    }
    return cell();
  }

 private:
  // Nothing when the row is shorter than the column.
  const Cell* cell() const {
    const Row& row = grid_.absolute_row(point_.row);
    return point_.col.value < row.size() ? &row[point_.col.value] : nullptr;
  }

  const Grid& grid_;
  Point point_;
};

}  // namespace vorn::terminal
