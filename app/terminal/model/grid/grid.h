#pragma once

#include <array>
#include <cstddef>

#include "app/terminal/model/grid/cell.h"
#include "app/terminal/model/grid/grid_coordinates.h"
#include "app/terminal/model/grid/storage.h"
#include "app/terminal/model/vt/terminal_types.h"

namespace vorn::terminal {

struct Cursor {
  VisiblePoint point;
  // The cell whose colours and flags printed characters take and whose background erased
  // cells take.
  Cell template_cell;
  std::array<CharsetKind, 4> charsets{};
  // A character was printed in the last column; the next one wraps first.
  bool wrap_pending = false;
};

// A screen of `lines` x `columns` cells with scrollback history of up to `history_limit` rows.
class Grid {
 public:
  Grid(size_t lines, size_t columns, size_t history_limit);

  size_t lines() const { return lines_; }
  size_t columns() const { return columns_; }
  size_t history_limit() const { return history_limit_; }
  size_t total_lines() const { return storage_.total_lines(); }
  size_t history_size() const { return storage_.total_lines() - lines_; }
  // Changes whenever the rows may have changed (see `GridVersion`).
  uint64_t version() const { return storage_.version(); }

  Row& visible_row(VisibleLine line) { return storage_[line]; }
  const Row& visible_row(VisibleLine line) const { return storage_[line]; }
  Row& absolute_row(AbsoluteRow row) { return storage_[row]; }
  const Row& absolute_row(AbsoluteRow row) const { return storage_[row]; }
  AbsoluteRow absolute_from_visible(VisibleLine line) const {
    return AbsoluteRow(history_size() + line.value);
  }

  Cursor cursor;
  Cursor saved_cursor;
  // Furthest point the cursor has reached in reading order; its cell carries MAX_CURSOR_MARK.
  VisiblePoint max_cursor;

  // Call after every cursor move that can advance the cursor.
  void update_max_cursor() {
    const VisiblePoint& p = cursor.point;
    if (p.line > max_cursor.line || (p.line == max_cursor.line && p.col > max_cursor.col)) {
      move_max_cursor(p);
    }
  }

  // Text of lines [start, end) moves up by `positions`; lines leaving a region that starts at
  // line 0 go into history.
  void scroll_up(VisibleLine start, VisibleLine end, size_t positions);
  // Text of lines [origin, end) moves down by `positions`, blank lines appear at `origin`.
  void scroll_down(VisibleLine origin, VisibleLine end, size_t positions);
  // Resets lines [start, end) to blank cells with the cursor template's background.
  void reset_lines(VisibleLine start, VisibleLine end);

  void clear_viewport();
  void clear_and_reset_saving_cursor_line();
  void clear_history();
  void reset();

  // Changes the size. New lines are filled from history; with `reflow`, rows joined by
  // WRAPLINE are re-wrapped to the new width and the cursors follow the text. A compact grid
  // is made whole for it and compacted again after it.
  void resize(bool reflow, size_t lines, size_t columns);

  // For a grid that is only read from now on (a finished block's): the blank rows below the
  // last row in use and below every cursor are released, and each row stops storing its
  // trailing default cells. Every row in use, every cell and every absolute row number read as
  // before; `lines` counts only the screen lines kept.
  void compact();
  // The same in steps, each compacting rows of about `cells` cells, oldest first; the last
  // releases the blank rows. Between steps the grid reads as before, each row compact or not.
  // True once the grid is compact.
  bool compact_some(size_t cells);
  // Brings back every released row and cell; call before writing to a grid compacted in part
  // or whole.
  void make_whole() {
    if (compaction_ != Compaction::Whole) [[unlikely]]
      restore_released();
  }
  bool is_compact() const { return compaction_ == Compaction::Compact; }
  // The screen's lines, those a compact grid released included.
  size_t screen_lines() const { return lines_ + released_lines_; }

 private:
  void move_max_cursor(VisiblePoint to);
  void restore_released();
  // The last step of compacting: the blank screen lines below every cursor and every stored cell
  // go.
  void release_blank_lines();
  // The rows (oldest first) and cursor rows a column change starts from.
  struct ReflowInput {
    std::vector<Row> rows;
    AbsoluteRow cursor_row;
    AbsoluteRow max_cursor_row;
  };
  ReflowInput begin_column_change(bool reflow, size_t columns);
  void grow_lines(size_t lines);
  void shrink_lines(size_t lines);
  void grow_columns(bool reflow, size_t columns);
  void shrink_columns(bool reflow, size_t columns);
  void set_mark(VisiblePoint p, bool on);
  // Finds the furthest-cursor mark again after a reflow, starting at `from`.
  void relocate_max_cursor(Point from, bool forward);

  Storage storage_;
  size_t lines_;
  // The blank screen lines a compact grid does not keep.
  size_t released_lines_ = 0;
  enum class Compaction : uint8_t { Whole, InSteps, Compact };
  Compaction compaction_ = Compaction::Whole;
  // While compacting in steps: the rows, oldest first, compacted so far.
  size_t rows_compacted_ = 0;
  size_t columns_;
  size_t history_limit_;
};

}  // namespace vorn::terminal
