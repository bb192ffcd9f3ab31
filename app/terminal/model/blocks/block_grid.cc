#include "app/terminal/model/blocks/block_grid.h"

namespace vorn::terminal {

BlockGrid::BlockGrid(const SizeInfo& size, size_t scroll_limit,
                     std::shared_ptr<EventListener> events)
    : grid_handler_(size, GridHandlerOptions{.history_limit = scroll_limit}, std::move(events)) {}

std::string BlockGrid::contents_to_string(bool include_escape_sequences,
                                          std::optional<size_t> max_rows,
                                          bool include_hidden) const {
  const size_t rows = len();
  if (rows == 0) return {};
  const size_t last_row = rows - 1;
  const size_t first_row = max_rows && last_row >= *max_rows ? last_row - *max_rows : 0;
  const size_t columns = grid().columns();
  const size_t last_col = columns == 0 ? 0 : columns - 1;
  return grid_handler_.bounds_to_string(Point{AbsoluteRow(first_row), Column(0)},
                                        Point{AbsoluteRow(last_row), Column(last_col)},
                                        include_escape_sequences, include_hidden);
}

}  // namespace vorn::terminal
