#pragma once

#include <algorithm>
#include <optional>
#include <vector>

#include "app/terminal/model/grid/cell.h"

namespace vorn::terminal {

// One line of cells. `occupied` counts the leading cells that may differ from a blank cell,
// so that resetting touches only what may have changed.
class Row {
 public:
  explicit Row(size_t columns) : cells_(std::max<size_t>(columns, 1)) {}

  size_t size() const { return cells_.size(); }
  size_t occupied() const { return occupied_; }
  void set_occupied(size_t n) { occupied_ = std::min(n, cells_.size()); }

  const Cell& operator[](size_t col) const { return cells_[col]; }
  // Write access raises `occupied` to cover the cell.
  Cell& at_mut(size_t col) {
    occupied_ = std::max(occupied_, col + 1);
    return cells_[col];
  }
  // Write access to every cell.
  std::vector<Cell>& cells_mut() {
    occupied_ = cells_.size();
    return cells_;
  }
  const std::vector<Cell>& cells() const { return cells_; }
  // For writers that have already raised `occupied` over what they touch.
  std::vector<Cell>& cells_mut_keep_occupied() { return cells_; }

  // Makes the touched cells blank with `template_cell`'s background.
  void reset(const Cell& template_cell);
  // Starts fetching the cells `reset` will write. A recycled history row has long left the
  // cache; fetching it one scroll ahead overlaps the misses with parsing the next line.
  void prefetch_for_reset() const;

  // Keeps the first `columns` cells; returns the cut-off tail without its trailing empty cells,
  // or nothing when no non-empty cell was cut.
  std::optional<std::vector<Cell>> shrink(size_t columns);

  // Appends cells (as reflow does); `occupied` grows by their number.
  void append(std::vector<Cell>&& cells);
  // Pads with default cells to `columns`.
  void grow(size_t columns) {
    if (cells_.size() < columns) cells_.resize(columns);
  }

  // Index one past the last non-empty cell.
  size_t line_length() const;
  bool is_all_empty() const { return line_length() == 0; }

 private:
  std::vector<Cell> cells_;
  size_t occupied_ = 0;
};

}  // namespace vorn::terminal
