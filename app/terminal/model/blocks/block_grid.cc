/*
 * Turns the counted rows of a section into text, whole or in batches. Both ways work from the
 * range text_rows gives, whose end is len(), so the started and finished flags and the cursor
 * decide what is written. The grid handler does the writing.
 */
#include "app/terminal/model/blocks/block_grid.h"

namespace vorn::terminal {

BlockGrid::BlockGrid(const SizeInfo& size, size_t scroll_limit,
                     std::shared_ptr<EventListener> events)
    : grid_handler_(size, GridHandlerOptions{.history_limit = scroll_limit}, std::move(events)) {}

BlockGrid::RowSpan BlockGrid::text_rows(std::optional<size_t> max_rows) const {
  const size_t rows = len();
  if (rows == 0) return {};
  const size_t last_row = rows - 1;
  // With 10 rows and max_rows 5, last_row is 9 and the range is 4 to 10; a max_rows above 9 would
  // wrap the subtraction, so the range starts at 0.
  return {max_rows && last_row >= *max_rows ? last_row - *max_rows : 0, rows};
}

std::string BlockGrid::contents_to_string(bool include_escape_sequences,
                                          std::optional<size_t> max_rows,
                                          bool include_hidden) const {
  const RowSpan rows = text_rows(max_rows);
  if (rows.end == 0) return {};
  const size_t columns = grid().columns();
  const size_t last_col = columns == 0 ? 0 : columns - 1;
  return grid_handler_.bounds_to_string(Point{AbsoluteRow(rows.first), Column(0)},
                                        Point{AbsoluteRow(rows.end - 1), Column(last_col)},
                                        include_escape_sequences, include_hidden);
}

void BlockGrid::append_styled_rows(std::string& out, RowSpan rows, size_t from, size_t to) const {
  grid_handler_.append_rows_to_string(out, AbsoluteRow(from), AbsoluteRow(to), true);
  // Earlier batches skip the ending; the zero check keeps to - 1 from wrapping on an empty range.
  if (to == rows.end && rows.end > 0) grid_handler_.append_range_end(out, AbsoluteRow(to - 1));
}

}  // namespace vorn::terminal
