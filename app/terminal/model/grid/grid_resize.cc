// Resizing a grid: lines trade rows with history, columns re-wrap soft-wrapped text.
#include "app/terminal/model/grid/grid.h"

namespace vorn::terminal {
namespace {

using namespace cell_flags;

Cell leading_wide_spacer() {
  Cell cell;
  cell.flags = kLeadingWideSpacer;
  return cell;
}

}  // namespace

void Grid::resize(bool reflow, size_t lines, size_t columns) {
  lines = std::max<size_t>(lines, 1);
  columns = std::max<size_t>(columns, 1);
  const bool keep_compact = compaction_ != Compaction::Whole;
  make_whole();
  // Rows reset during the resize take the default background, not the program's.
  Cell saved_template = std::exchange(cursor.template_cell, Cell());
  if (lines > lines_) {
    grow_lines(lines);
  } else if (lines < lines_) {
    shrink_lines(lines);
  }
  if (columns > columns_) {
    grow_columns(reflow, columns);
  } else if (columns < columns_) {
    shrink_columns(reflow, columns);
  }
  cursor.template_cell = std::move(saved_template);
  if (keep_compact) compact();
}

void Grid::grow_lines(size_t lines) {
  const size_t d = lines - lines_;
  const size_t h = history_size();
  storage_.grow_total(d, columns_, lines + history_limit_);
  storage_.set_visible_lines(lines);
  lines_ = lines;
  const size_t pulled = std::min(d, h);
  if (pulled < d) scroll_up(VisibleLine(0), VisibleLine(lines_), d - pulled);
  cursor.point.line += pulled;
  saved_cursor.point.line += pulled;
  set_mark(max_cursor, false);
  max_cursor.line += pulled;
  set_mark(max_cursor, true);
  storage_.shrink_total(std::min(history_size(), d));
}

void Grid::shrink_lines(size_t lines) {
  const size_t old_lines = lines_;
  const VisibleLine last(lines - 1);
  if (cursor.point.line > last) {
    scroll_up(VisibleLine(0), VisibleLine(old_lines), cursor.point.line - last);
    cursor.point.line = last;
  }
  saved_cursor.point.line = std::min(saved_cursor.point.line, last);
  if (max_cursor.line > last) {
    set_mark(max_cursor, false);
    max_cursor.line = last;
    // Counted in the shrunken screen: its line n - 1 is old line n - 1 as well.
    set_mark(max_cursor, true);
  }
  const size_t dropped = old_lines - lines;
  storage_.rotate_toward_bottom(dropped);
  storage_.set_total_lines(storage_.total_lines() - dropped);
  storage_.set_visible_lines(lines);
  lines_ = lines;
  storage_.free_spare_rows();
}

Grid::ReflowInput Grid::begin_column_change(bool reflow, size_t columns) {
  ReflowInput input;
  input.max_cursor_row = absolute_from_visible(max_cursor.line);
  input.cursor_row = absolute_from_visible(cursor.point.line);
  columns_ = columns;
  // A pending wrap becomes a column just past the old edge, so the cursor follows the text.
  if (reflow && cursor.wrap_pending) {
    cursor.wrap_pending = false;
    ++cursor.point.col;
  }
  input.rows = storage_.take_rows_oldest_first();
  return input;
}

void Grid::grow_columns(bool reflow, size_t columns) {
  const Column max_col = max_cursor.col;
  auto [rows, cursor_abs, max_abs] = begin_column_change(reflow, columns);
  std::vector<Row> out;
  out.reserve(rows.size());
  size_t line_correction = 0;

  for (size_t i = 0; i < rows.size(); ++i) {
    Row& r = rows[i];
    const bool is_cursor_row = AbsoluteRow(i) == cursor_abs;
    bool pull = reflow && !out.empty() && out.back().size() < columns &&
                out.back()[out.back().size() - 1].has(kWrapline);
    if (!pull) {
      out.push_back(std::move(r));
      continue;
    }
    Row& p = out.back();
    p.back_mut().flags &= ~kWrapline;
    if (p.back().has(kLeadingWideSpacer)) p.pop_back();
    size_t room = columns - p.size();
    size_t k = std::min(r.size(), room);
    // A double-width character that would be cut stays below; a spacer holds its place.
    const bool wide_stays = k > 0 && r[k - 1].has(kWide);
    const size_t moved = wide_stays ? k - 1 : k;
    Row rest = r.split_off(moved);
    p.append(std::move(r));
    r = std::move(rest);
    if (wide_stays) {
      p.push_back(leading_wide_spacer());
      --room;
    }
    const bool rest_empty = r.is_all_empty();

    if (is_cursor_row) {
      // The cursor's place moves back by the cells pulled up, in reading order at the new width.
      size_t c = cursor.point.col.value;
      size_t delta = 0;
      size_t target_col;
      if (c >= room) {
        target_col = c - room;
      } else {
        target_col = columns - (room - c);
        delta = 1;
      }
      if (target_col == 0 && rest_empty) {
        cursor.wrap_pending = true;
        target_col = columns - 1;
        ++delta;
      }
      cursor.point.col = Column(target_col);
      if (delta != 0 && rest_empty) continue;  // the row is gone; the cursor sits above
      line_correction += delta;
    } else if (rest_empty) {
      if (AbsoluteRow(i) > cursor_abs) ++cursor.point.line;
      continue;
    }
    p.back_mut().flags |= kWrapline;
    if (r.empty()) r.push_back(Cell());
    out.push_back(std::move(r));
  }

  if (out.size() < lines_) {
    size_t shortfall = lines_ - out.size();
    cursor.point.line -= std::min(shortfall, cursor.point.line.value);
    while (out.size() < lines_) out.emplace_back(columns);
  }
  if (line_correction > 0) {
    size_t below = lines_ - 1 - std::min(cursor.point.line.value, lines_ - 1);
    size_t available = std::min(below, out.size() - lines_);
    size_t overflow = line_correction > available ? line_correction - available : 0;
    out.resize(out.size() - (line_correction - overflow), Row(columns));
    cursor.point.line -= std::min(overflow, cursor.point.line.value);
  }
  for (Row& row : out) row.grow(columns);
  storage_.replace_rows(std::move(out));
  cursor.point.line = std::min(cursor.point.line, VisibleLine(lines_ - 1));
  relocate_max_cursor({max_abs, max_col}, false);
}

void Grid::shrink_columns(bool reflow, size_t columns) {
  const Column max_col = std::min(max_cursor.col, Column(columns - 1));
  auto [rows, cursor_abs, max_abs] = begin_column_change(reflow, columns);
  std::vector<Row> out;
  out.reserve(rows.size());
  Row buffered;
  // Rows split below a cursor already on the top line, which cannot move it up.
  size_t rows_past_bottom = 0;

  for (size_t i = 0; i < rows.size(); ++i) {
    Row r = std::move(rows[i]);
    bool is_cursor_row = AbsoluteRow(i) == cursor_abs;
    bool below_cursor = AbsoluteRow(i) > cursor_abs;
    if (!buffered.empty()) {
      size_t n = buffered.size();
      r.prepend(std::exchange(buffered, Row()));
      if (is_cursor_row) cursor.point.col += n;
    }
    while (true) {
      // A cut row that keeps no tail, or one column, cannot keep a double-width character.
      if (!reflow || columns == 1) r.keep_wide_whole(0, columns);
      std::optional<Row> tail = r.shrink(columns);
      if (!tail || !reflow) {
        if (reflow && is_cursor_row && cursor.point.col.value > columns) {
          tail.emplace();  // blanks before the cursor wrap like text
        } else {
          out.push_back(std::move(r));
          break;
        }
      }
      Row& w = *tail;
      // Where this row's text continues in the next one: a column earlier when a wide
      // character moves down whole.
      size_t cut = columns;
      // A double-width character moves whole to the next row; one column cannot hold it at all.
      if (columns > 1 && r[columns - 1].has(kWide)) {
        cut = columns - 1;
        w.prepend(r.split_off(columns - 1));
        r.push_back(leading_wide_spacer());
      }
      if (!w.empty() && w.back().has(kLeadingWideSpacer)) {
        if (w.size() == 1) {
          r.at_mut(columns - 1).flags |= kWrapline;
          out.push_back(std::move(r));
          break;
        }
        w.at_mut(w.size() - 2).flags |= kWrapline;
        w.pop_back();
      }
      r.back_mut().flags |= kWrapline;
      out.push_back(std::move(r));
      if (!w.empty() && w.back().has(kWrapline) && i + 1 < rows.size() && w.size() < columns) {
        w.back_mut().flags &= ~kWrapline;
        buffered = std::move(w);
        break;
      }
      // The tail becomes a row of its own below; the cursor keeps its distance from the bottom.
      if (below_cursor || (is_cursor_row && cursor.point.col.value < cut)) {
        if (cursor.point.line.value > 0) {
          --cursor.point.line;
        } else {
          ++rows_past_bottom;
        }
      }
      bool cursor_moves_along = is_cursor_row && cursor.point.col.value >= cut;
      if (cursor_moves_along) cursor.point.col -= cut;
      below_cursor = below_cursor || (is_cursor_row && !cursor_moves_along);
      is_cursor_row = cursor_moves_along;
      size_t used = w.size();
      w.grow(columns);
      w.set_occupied(used);
      r = std::move(w);
    }
  }

  // Blank rows at the bottom make room for those; where there are too few, the rows above go
  // into history rather than any text being dropped.
  for (; rows_past_bottom > 0 && out.back().is_all_empty(); --rows_past_bottom) out.pop_back();
  size_t keep = lines_ + history_limit_;
  if (out.size() > keep)
    out.erase(out.begin(), out.begin() + static_cast<ptrdiff_t>(out.size() - keep));
  storage_.replace_rows(std::move(out));

  if (reflow) {
    size_t c = cursor.point.col.value;
    if (c == columns) {
      const Row& row = visible_row(std::min(cursor.point.line, VisibleLine(lines_ - 1)));
      if (row[columns - 1].has(kWrapline)) {
        cursor.point.line += 1;
        cursor.point.col = Column(0);
      } else {
        cursor.wrap_pending = true;
        cursor.point.col = Column(columns - 1);
      }
    } else {
      cursor.point.line += c / columns;
      cursor.point.col = Column(c % columns);
    }
  } else {
    cursor.point.col = std::min(cursor.point.col, Column(columns - 1));
  }
  cursor.point.line = std::min(cursor.point.line, VisibleLine(lines_ - 1));
  saved_cursor.point.col = std::min(saved_cursor.point.col, Column(columns - 1));
  relocate_max_cursor({max_abs, max_col}, true);
}

void Grid::relocate_max_cursor(Point from, bool forward) {
  Point found{std::min(from.row, AbsoluteRow(total_lines() - 1)), from.col};
  auto marked = [this](Point p) {
    const Row& line = absolute_row(p.row);
    return p.col.value < line.size() && line[p.col.value].has(kMaxCursorMark);
  };
  if (!marked(found)) {
    Point p = found;
    while (true) {
      if (forward) {
        if (p.col.value + 1 < columns_) {
          ++p.col;
        } else if (p.row.value + 1 < total_lines()) {
          p = {p.row + 1, Column(0)};
        } else {
          break;
        }
      } else {
        if (p.col.value > 0) {
          --p.col;
        } else if (p.row.value > 0) {
          p = {p.row - 1, Column(columns_ - 1)};
        } else {
          break;
        }
      }
      if (p.col.value >= absolute_row(p.row).size()) break;
      if (marked(p)) {
        found = p;
        break;
      }
    }
  }
  size_t history = history_size();
  max_cursor = VisiblePoint{VisibleLine(found.row.value >= history ? found.row.value - history : 0),
                            std::min(found.col, Column(columns_ - 1))};
}

}  // namespace vorn::terminal
