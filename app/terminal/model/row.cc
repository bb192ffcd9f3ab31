/*
 * Clears, cuts, extends and measures one terminal row, using `occupied_` to limit how many cells a
 * reset must touch.
 */
#include "app/terminal/model/row.h"

namespace vorn::terminal {

void Row::reset(const Cell& template_cell) {
  // When the last cell's background differs from the template's, the whole row is cleared, not
  // just the occupied part. back() needs at least one cell.
  if (cells_.back().bg != template_cell.bg) {
    occupied_ = cells_.size();
  }
  for (size_t i = 0; i < occupied_; ++i) {
    cells_[i].reset(template_cell.bg);
  }
  occupied_ = 0;
}

std::optional<std::vector<Cell>> Row::shrink(size_t columns) {
  if (cells_.size() <= columns) {
    return std::nullopt;
  }
  std::vector<Cell> tail(std::make_move_iterator(cells_.begin() + static_cast<ptrdiff_t>(columns)),
                         std::make_move_iterator(cells_.end()));
  cells_.resize(columns);
  occupied_ = std::min(occupied_, columns);
  // Trailing empty cells are trimmed, so a cut that loses only blanks returns nothing.
  while (!tail.empty() && tail.back().is_empty()) {
    tail.pop_back();
  }
  if (tail.empty()) {
    return std::nullopt;
  }
  return tail;
}

void Row::append(std::vector<Cell>&& cells) {
  occupied_ += cells.size();
  for (auto& cell : cells) {
    cells_.push_back(std::move(cell));
  }
  occupied_ = std::min(occupied_, cells_.size());
}

size_t Row::line_length() const {
  size_t n = cells_.size();
  while (n > 0 && cells_[n - 1].is_empty()) {
    --n;
  }
  return n;
}

}  // namespace vorn::terminal
