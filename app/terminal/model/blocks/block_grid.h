#pragma once

#include <chrono>
#include <memory>
#include <optional>
#include <string>

#include "app/terminal/model/grid/grid_handler.h"

namespace vorn::terminal {

// One section of a block (its prompt, command or output): a grid handler plus whether the
// section has begun and ended, which decides how many of its rows count.
class BlockGrid {
 public:
  using Instant = std::chrono::steady_clock::time_point;

  BlockGrid(const SizeInfo& size, size_t scroll_limit, std::shared_ptr<EventListener> events);

  const GridHandler& grid_handler() const { return grid_handler_; }
  // Writing to a compact section makes it whole again.
  GridHandler& grid_handler_mut() {
    grid_handler_.grid_mut().make_whole();
    return grid_handler_;
  }
  // Keeps only the rows and cells in use, for a section that no output reaches any more.
  void compact() { grid_handler_.grid_mut().compact(); }
  // The same in steps of about `cells` cells (see Grid::compact_some); true once compact.
  bool compact_some(size_t cells) { return grid_handler_.grid_mut().compact_some(cells); }
  // Follows a new pane size; a compact section stays compact.
  void resize(const SizeInfo& size) { grid_handler_.resize(size); }
  const Grid& grid() const { return grid_handler_.grid(); }

  // Rows that have scrolled off the screen.
  size_t history_size() const { return grid().history_size(); }

  // The rows that count: a finished section ends at the cursor's row, which counts only once
  // the cursor has left column 0; a section still running counts every row the cursor reached.
  // Inline: terminal output asks for both after every screen operation.
  size_t len() const {
    if (finished) return rows_up_to_cursor();
    if (started) return grid().absolute_from_visible(grid().max_cursor.line).value + 1;
    return 0;
  }
  bool is_empty() const { return len() == 0; }
  // The same count as a finished section, whatever the flags say.
  size_t rows_up_to_cursor() const {
    const Cursor& cursor = grid().cursor;
    return grid().absolute_from_visible(cursor.point.line).value +
           (cursor.point.col.value > 0 ? 1 : 0);
  }

  // The counted rows' text. With `max_rows` N only the last N + 1 rows; hidden cells read as
  // spaces unless `include_hidden`.
  std::string contents_to_string(bool include_escape_sequences, std::optional<size_t> max_rows,
                                 bool include_hidden = true) const;
  // The same styled text written a few rows at a time: `text_rows` are the rows it covers, and
  // `append_styled_rows` writes rows [from, to) of them, ending the text once `to` is their end.
  struct RowSpan {
    size_t first = 0;
    size_t end = 0;
  };
  RowSpan text_rows(std::optional<size_t> max_rows) const;
  void append_styled_rows(std::string& out, RowSpan rows, size_t from, size_t to) const;

  std::optional<Instant> started_at;
  bool started = false;
  bool finished = false;

 private:
  GridHandler grid_handler_;
};

}  // namespace vorn::terminal
