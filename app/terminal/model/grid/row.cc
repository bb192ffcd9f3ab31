#include "app/terminal/model/grid/row.h"

namespace vorn::terminal {

void Row::reset(const Cell& template_cell) {
  // A copy, so that the stores to the cells need not reload it.
  const Color background = template_cell.bg;
  if (cells_.back().bg != background) {
    occupied_ = cells_.size();
  }
  for (size_t i = 0; i < occupied_; ++i) {
    cells_[i].reset(background);
  }
  occupied_ = 0;
}

void Row::prefetch_for_reset() const {
  constexpr size_t kCacheLine = 64;
  const auto* begin = reinterpret_cast<const char*>(cells_.data());
  const auto* end = reinterpret_cast<const char*>(cells_.data() + occupied_);
  for (const char* p = begin; p < end; p += kCacheLine) __builtin_prefetch(p, 1);
}

std::optional<std::vector<Cell>> Row::shrink(size_t columns) {
  if (cells_.size() <= columns) {
    return std::nullopt;
  }
  std::vector<Cell> tail(std::make_move_iterator(cells_.begin() + static_cast<ptrdiff_t>(columns)),
                         std::make_move_iterator(cells_.end()));
  cells_.resize(columns);
  occupied_ = std::min(occupied_, columns);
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
