/*
 * Carries out terminal output on a grid of cells: it prints text, moves the cursor, erases,
 * scrolls and switches modes. Text comes in through input, input_run or input_ascii; the last two
 * write straight into rows while plain_printing holds and otherwise go character by character
 * through the print methods. The grid's cursor is shared by nearly everything, as it carries the
 * position, the pending wrap, the pen and the charsets. Line feeds, wraps and line edits all
 * scroll through scroll_up_relative and scroll_down_relative. The scrolling region is half-open
 * and not empty, and tabs_ has one entry per column.
 */
#include "app/terminal/model/grid/grid_handler.h"

#include <fmt/ranges.h>

#include <algorithm>
#include <cmath>
#include <limits>

#include "app/terminal/model/grid/pen.h"
#include "base/logging.h"

namespace vorn::terminal {
namespace {

// The static keeps the logger alive for the returned reference, and it is looked up once, on first
// use.
spdlog::logger& grid_handler_log() {
  static const auto logger = base::logger("vorn::terminal::model::grid_handler");
  return *logger;
}

template <typename... Args>
[[gnu::noinline]] void trace_now(spdlog::format_string_t<Args...> format, Args&&... args) {
  grid_handler_log().trace(format, std::forward<Args>(args)...);
}

// Trace messages are off in normal use and several sit on the printing and cursor paths, so
// only the level check stays inline there, and the message is made out of line.
template <typename... Args>
inline void trace(spdlog::format_string_t<Args...> format, Args&&... args) {
  // The caller evaluates the arguments even when tracing is off, so call sites should pass values
  // that cost little to make.
  if (grid_handler_log().should_log(spdlog::level::trace)) [[unlikely]]
    trace_now(format, std::forward<Args>(args)...);
}

// Drops the fraction, so 7.9 gives 7, and clamps what size_t cannot hold, because converting an
// out-of-range float is undefined behavior.
size_t pixels(float value) {
  // Written as a negated comparison so that NaN, which compares false with everything, also gives
  // 0.
  if (!(value > 0)) return 0;
  if (value >= static_cast<float>(std::numeric_limits<size_t>::max())) {
    return std::numeric_limits<size_t>::max();
  }
  return static_cast<size_t>(value);
}

// DEC special graphics for 0x60-0x7E. Where the DEC set has control pictures we store the
// visible symbol (U+2409 and friends), never the control character itself.
constexpr char32_t kDecSpecialGraphics[31] = {
    U'\u25C6', U'\u2592', U'\u2409', U'\u240C', U'\u240D', U'\u240A', U'\u00B0', U'\u00B1',
    U'\u2424', U'\u240B', U'\u2518', U'\u2510', U'\u250C', U'\u2514', U'\u253C', U'\u23BA',
    U'\u23BB', U'\u2500', U'\u23BC', U'\u23BD', U'\u251C', U'\u2524', U'\u2534', U'\u252C',
    U'\u2502', U'\u2264', U'\u2265', U'\u03C0', U'\u2260', U'\u00A3', U'\u00B7'};

uint32_t mode_bit(Mode mode) {
  using namespace term_mode;
  switch (mode) {
    case Mode::ShowCursor:
      return kShowCursor;
    case Mode::CursorKeys:
      return kCursorKeys;
    case Mode::ReportMouseClicks:
      return kReportMouseClicks;
    case Mode::BracketedPaste:
      return kBracketedPaste;
    case Mode::SgrMouse:
      return kSgrMouse;
    case Mode::ReportAllMouseMotion:
      return kReportAllMouseMotion;
    case Mode::LineWrap:
      return kLineWrap;
    case Mode::LineFeedNewLine:
      return kLineFeedNewLine;
    case Mode::Origin:
      return kOrigin;
    case Mode::Insert:
      return kInsert;
    case Mode::ReportFocusInOut:
      return kReportFocusInOut;
    case Mode::ReportCellMouseMotion:
      return kReportCellMouseMotion;
    case Mode::Utf8Mouse:
      return kUtf8Mouse;
    case Mode::AlternateScroll:
      return kAlternateScroll;
    case Mode::UrgencyHints:
      return kUrgencyHints;
    // Modes without a bit give 0, which makes change_mode's default branch leave mode_ as it was.
    default:
      return 0;
  }
}

}  // namespace

// region_end_ and the tab stops take their sizes from grid_ rather than from size, so they agree
// with the grid as built. This needs grid_ to be declared before region_end_ in the class.
GridHandler::GridHandler(const SizeInfo& size, GridHandlerOptions options,
                         std::shared_ptr<EventListener> events)
    : grid_(size.lines, size.columns, options.history_limit),
      options_(options),
      events_(std::move(events)),
      region_end_(grid_.lines()) {
  set_cell_size(size);
  reset_tabs(grid_.columns());
}

void GridHandler::resize(const SizeInfo& size) {
  // Comes before the early return, because the size of a cell can change while the counts of lines
  // and columns stay the same.
  set_cell_size(size);
  size_t lines = std::max<size_t>(size.lines, 1);
  size_t columns = std::max<size_t>(size.columns, 1);
  // Compares screen_lines(), since a compacted grid keeps its screen height there while it stores
  // fewer rows.
  if (lines == grid_.screen_lines() && columns == grid_.columns()) {
    grid_handler_log().debug("Term::resize dimensions unchanged");
    return;
  }
  grid_handler_log().debug("New num_cols is {} and num_lines is {}", columns, lines);
  // Stops in columns that remain are kept, and only new columns get the default ones: going from
  // 20 to 31 columns adds a stop at 24. Columns cut off lose their stops.
  if (columns != tabs_.size()) {
    size_t old = tabs_.size();
    tabs_.resize(columns, false);
    for (size_t i = old; i < columns; ++i) tabs_[i] = i % 8 == 0;
  }
  grid_.resize(!options_.alt_screen, lines, columns);
  // A changed size ends any region a program had set, and the new one spans the whole screen. Its
  // end comes from screen_lines(), so a compact grid with few rows still gets the full height.
  region_start_ = VisibleLine(0);
  region_end_ = VisibleLine(grid_.screen_lines());
}

void GridHandler::set_cell_size(const SizeInfo& size) {
  cell_width_ = pixels(size.cell_width);
  cell_height_ = pixels(size.cell_height);
}

void GridHandler::reset_tabs(size_t columns) {
  tabs_.assign(columns, false);
  // Stops at 0, 8, 16 and so on; the loop does not run past the last column.
  for (size_t i = 0; i < columns; i += 8) tabs_[i] = true;
}

// Printing.

void GridHandler::write_cell(Row& row, char32_t c, uint16_t extra_flags) {
  Cursor& cur = grid_.cursor;
  const size_t col = cur.point.col.value;
  Cell& cell = row.at_mut(col);
  cell.c = c;
  cell.fg = cur.template_cell.fg;
  cell.bg = cur.template_cell.bg;
  // The furthest-cursor mark stays with its cell: reflow finds the furthest cursor by it.
  cell.flags = cur.template_cell.flags | extra_flags | (cell.flags & cell_flags::kMaxCursorMark);
  row.clear_zero_width(col, col + 1);
}

void GridHandler::input(char32_t c) {
  switch (char_width(c)) {
    case 0:
      print_zero_width(c);
      break;
    case 1:
      print_narrow(c);
      break;
    case 2:
      print_wide(c);
      break;
    default:
      break;  // controls are never printed
  }
}

void GridHandler::input_run(std::span<const char32_t> run) {
  const size_t columns = grid_.columns();
  // Checked once for the whole run, as nothing in the loop below changes the modes or the charset.
  // On a single column wide characters cannot be shown, and input takes care of that.
  if (!plain_printing() || columns < 2) {
    for (char32_t c : run) input(c);
    return;
  }
  Cursor& cur = grid_.cursor;
  const int8_t* widths = direct_widths();
  // A copy, which the stores to the cells cannot change.
  const Cell pen = cur.template_cell;
  // The cursor's row, looked up again only where the cursor may have left it.
  Row* row = &grid_.visible_row(cur.point.line);
  for (char32_t c : run) {
    const int width = char_width(c, widths);
    // Zero-width characters join the one before them and controls, with a negative width, are
    // dropped. Neither moves the cursor or sets off a pending wrap.
    if (width <= 0) {
      if (width == 0) attach_zero_width(*row, c);
      continue;
    }
    // The wrap waits until a character needs the next line. It moves the cursor or scrolls the
    // rows, so the row has to be looked up again.
    if (cur.wrap_pending) {
      wrapline();
      row = &grid_.visible_row(cur.point.line);
    }
    const size_t col = cur.point.col.value;
    // One past the character's last column. With 20 columns, a wide character at 18 ends at 20 and
    // fits, while one at 19 would end at 21 and has to wrap.
    const size_t end = col + static_cast<size_t>(width);
    if (end > columns) {
      print_wide(c);  // at the last column: it wraps and leaves a spacer behind
      row = &grid_.visible_row(cur.point.line);
      continue;
    }
    row->write_char(col, c, width, pen);
    // When the character fills the line, the cursor stays on the last column and the wrap is left
    // pending.
    if (end < columns) {
      cur.point.col = Column(end);
    } else {
      cur.point.col = Column(columns - 1);
      cur.wrap_pending = true;
    }
    grid_.update_max_cursor();
  }
}

// True when characters can be stored as they come. Insert mode would shift the row before each
// one, another charset could replace the character, and without line wrap a full line does not go
// on to the next.
bool GridHandler::plain_printing() const {
  return !has_mode(term_mode::kInsert) &&
         grid_.cursor.charsets[static_cast<size_t>(active_charset_)] == CharsetKind::Ascii &&
         has_mode(term_mode::kLineWrap);
}

void GridHandler::print_zero_width(char32_t c) {
  attach_zero_width(grid_.visible_row(grid_.cursor.point.line), c);
}

void GridHandler::attach_zero_width(Row& row, char32_t c) {
  const Cursor& cur = grid_.cursor;
  // Over the character just printed: the cursor has moved past it unless a wrap is pending.
  const size_t at = cur.point.col.value;
  // After "e" is printed at column 4 the cursor is at 5, so the mark goes to 4. If that cell is
  // the second half of a wide character, the step below goes one further left, to the half that
  // holds the character. At column 0 the mark stays on column 0.
  size_t col = cur.wrap_pending ? at : (at > 0 ? at - 1 : 0);
  // Without a branch: whether the previous character was wide is as random as the text.
  col -= static_cast<size_t>(row[col].has(cell_flags::kWideSpacer) & (col > 0));
  row.push_zero_width(col, c);
}

void GridHandler::print_narrow(char32_t c) {
  Cursor& cur = grid_.cursor;
  // First, so that the shift and the write below land on the new line.
  if (cur.wrap_pending) wrapline();
  // At the last column there is nothing to the right to shift, and the character simply replaces
  // the cell.
  if (has_mode(term_mode::kInsert) && cur.point.col.value + 1 < grid_.columns()) {
    insert_cells(grid_.visible_row(cur.point.line), cur.point.col.value, 1);
  }
  // The range matches the table's 31 entries: 'q' is 0x71, which gives index 17, the horizontal
  // line U+2500.
  if (c >= 0x60 && c <= 0x7E &&
      cur.charsets[static_cast<size_t>(active_charset_)] ==
          CharsetKind::SpecialCharacterAndLineDrawing) {
    c = kDecSpecialGraphics[c - 0x60];
  }
  Row& row = grid_.visible_row(cur.point.line);
  // Overwriting one half of a wide character would leave the other half alone, so such a character
  // is blanked before the write.
  row.keep_wide_whole(cur.point.col.value, cur.point.col.value + 1);
  write_cell(row, c, 0);
  advance_after_print();
}

void GridHandler::print_wide(char32_t c) {
  Cursor& cur = grid_.cursor;
  const size_t columns = grid_.columns();
  if (columns < 2) return;  // cannot be shown at all
  if (cur.wrap_pending) wrapline();
  // Shifts only if cells remain beyond both halves. With 20 columns and the cursor at 18, the
  // character replaces the last two cells and nothing moves.
  if (has_mode(term_mode::kInsert) && cur.point.col.value + 2 < columns) {
    insert_cells(grid_.visible_row(cur.point.line), cur.point.col.value, 2);
  }
  if (cur.point.col.value + 1 >= columns) {
    // No room for both halves: a spacer holds the last column and the character wraps.
    if (!has_mode(term_mode::kLineWrap)) {
      cur.wrap_pending = true;
      return;
    }
    Row& last = grid_.visible_row(cur.point.line);
    last.keep_wide_whole(cur.point.col.value, cur.point.col.value + 1);
    // The flag tells this filler from a typed space. wrapline then adds its own flag to the same
    // cell, which is why the spacer must be written first.
    write_cell(last, U' ', cell_flags::kLeadingWideSpacer);
    wrapline();
  }
  // Looked up here rather than earlier, because wrapline may have moved the cursor or scrolled the
  // rows.
  Row& row = grid_.visible_row(cur.point.line);
  row.keep_wide_whole(cur.point.col.value, cur.point.col.value + 2);
  write_cell(row, c, cell_flags::kWide);
  // write_cell writes at the cursor, so the cursor steps onto the second half before the spacer is
  // written. The keep_wide_whole above already covered both columns.
  ++cur.point.col;
  grid_.update_max_cursor();
  write_cell(row, U' ', cell_flags::kWideSpacer);
  advance_after_print();
}

// On the last column the cursor stays and the wrap is left pending, so a line that is exactly full
// does not scroll the screen until another character comes.
void GridHandler::advance_after_print() {
  Cursor& cur = grid_.cursor;
  if (cur.point.col.value + 1 < grid_.columns()) {
    ++cur.point.col;
    grid_.update_max_cursor();
  } else {
    cur.wrap_pending = true;
  }
}

// Takes one byte per column and writes as much as fits on each line. With 20 columns and the
// cursor at 15, 12 bytes go as 5 on this line and 7 on the next, which leaves the cursor at column
// 7.
void GridHandler::input_ascii(std::span<const uint8_t> run) {
  Cursor& cur = grid_.cursor;
  const size_t columns = grid_.columns();
  if (!plain_printing()) {
    for (uint8_t b : run) print_narrow(b);
    return;
  }
  while (!run.empty()) {
    if (cur.wrap_pending) wrapline();
    const Column col = cur.point.col;
    // At least 1, because the run is not empty and the cursor is inside the line, so every pass
    // uses up some input.
    size_t n = std::min(run.size(), columns - col.value);
    Row& row = grid_.visible_row(cur.point.line);
    row.keep_wide_whole(col.value, col.value + n);
    row.write_ascii(col.value, run.first(n), cur.template_cell);
    run = run.subspan(n);
    if (col.value + n < columns) {
      cur.point.col = col + n;
    } else {
      cur.point.col = Column(columns - 1);
      cur.wrap_pending = true;
    }
    grid_.update_max_cursor();
  }
}

void GridHandler::wrapline() {
  // The pending wrap stays set, so further narrow characters overwrite the last column.
  if (!has_mode(term_mode::kLineWrap)) return;
  trace("Wrapping input");
  Cursor& cur = grid_.cursor;
  Row& row = grid_.visible_row(cur.point.line);
  // Marks the row as running on into the next, which sets a wrapped line apart from one ended by a
  // newline. It must be set before the cursor leaves the row.
  row.at_mut(cur.point.col.value).flags |= cell_flags::kWrapline;
  if (cur.point.line + 1 < region_end_) {
    ++cur.point.line;
    grid_.update_max_cursor();
  } else {
    trace("Linefeed");
    if (cur.point.line + 1 == region_end_) {
      scroll_up_relative(region_start_, 1);
    } else if (cur.point.line.value + 1 < grid_.lines()) {
      ++cur.point.line;
      grid_.update_max_cursor();
    }
  }
  cur.point.col = Column(0);
  cur.wrap_pending = false;
}

// Cursor movement.

void GridHandler::goto_point(size_t line, size_t col) {
  trace("Going to: line={}, col={}", line, col);
  VisibleLine to(line);
  if (has_mode(term_mode::kOrigin)) {
    to = std::min(region_start_ + line, region_end_ - 1);
  }
  move_to(to, Column(col));
}

// The common end of the absolute and vertical moves. It clamps to the last line allowed and the
// last column, so callers may pass positions that are too large, and it cancels a pending wrap.
void GridHandler::move_to(VisibleLine line, Column col) {
  VisibleLine last_line =
      has_mode(term_mode::kOrigin) ? region_end_ - 1 : VisibleLine(grid_.lines() - 1);
  Cursor& cur = grid_.cursor;
  cur.point.line = std::min(line, last_line);
  cur.point.col = std::min(col, Column(grid_.columns() - 1));
  grid_.update_max_cursor();
  cur.wrap_pending = false;
}

void GridHandler::goto_line(size_t line) { goto_point(line, grid_.cursor.point.col.value); }

void GridHandler::goto_col(size_t col) {
  trace("Going to column: {}", col);
  move_to(grid_.cursor.point.line, Column(col));
}

void GridHandler::move_up(size_t count) {
  trace("Moving up: {}", count);
  const auto& p = grid_.cursor.point;
  move_to(p.line - std::min(count, p.line.value), p.col);
}

void GridHandler::move_down(size_t count) {
  trace("Moving down: {}", count);
  const auto& p = grid_.cursor.point;
  // The cap stops a huge count from overflowing the sum, and move_to does the real clamping.
  move_to(p.line + std::min(count, grid_.lines()), p.col);
}

void GridHandler::move_up_and_cr(size_t count) {
  trace("Moving up and cr: {}", count);
  const auto& p = grid_.cursor.point;
  move_to(p.line - std::min(count, p.line.value), Column(0));
}

void GridHandler::move_down_and_cr(size_t count) {
  trace("Moving down and cr: {}", count);
  move_to(grid_.cursor.point.line + std::min(count, grid_.lines()), Column(0));
}

void GridHandler::move_forward(size_t columns) {
  trace("Moving forward: {}", columns);
  Cursor& cur = grid_.cursor;
  cur.point.col =
      std::min(cur.point.col + std::min(columns, grid_.columns()), Column(grid_.columns() - 1));
  cur.wrap_pending = false;
  grid_.update_max_cursor();
}

void GridHandler::move_backward(size_t columns) {
  trace("Moving backward: {}", columns);
  Cursor& cur = grid_.cursor;
  cur.point.col -= std::min(columns, cur.point.col.value);
  cur.wrap_pending = false;
  grid_.update_max_cursor();
}

void GridHandler::backspace() {
  trace("Backspace");
  Cursor& cur = grid_.cursor;
  // Does not go back to the line above.
  if (cur.point.col.value == 0) return;
  --cur.point.col;
  cur.wrap_pending = false;
  grid_.update_max_cursor();
}

void GridHandler::carriage_return() {
  trace("Carriage return");
  grid_.cursor.point.col = Column(0);
  grid_.cursor.wrap_pending = false;
  grid_.update_max_cursor();
}

// Keeps the column. Only on the region's bottom line does it scroll; below the region it moves
// down as far as the last screen line and then does nothing.
void GridHandler::linefeed() {
  trace("Linefeed");
  Cursor& cur = grid_.cursor;
  if (cur.point.line + 1 == region_end_) {
    scroll_up_relative(region_start_, 1);
  } else if (cur.point.line.value + 1 < grid_.lines()) {
    ++cur.point.line;
    grid_.update_max_cursor();
  }
}

void GridHandler::reverse_index() {
  trace("Reversing index");
  Cursor& cur = grid_.cursor;
  if (cur.point.line == region_start_) {
    scroll_down_relative(region_start_, 1);
  } else if (cur.point.line.value > 0) {
    --cur.point.line;
    grid_.update_max_cursor();
  }
}

void GridHandler::save_cursor_position() {
  trace("Saving cursor position");
  // Copies the whole cursor, so the pen, the charsets and a pending wrap are restored along with
  // the position.
  grid_.saved_cursor = grid_.cursor;
}

void GridHandler::restore_cursor_position() {
  trace("Restoring cursor position");
  grid_.cursor = grid_.saved_cursor;
}

// Tabs.

void GridHandler::put_tab(uint16_t count) {
  Cursor& cur = grid_.cursor;
  // The wrap uses up the tab, whatever the count: the cursor ends at the start of the next line,
  // not at a stop.
  if (cur.wrap_pending) {
    wrapline();
    return;
  }
  const Column last(grid_.columns() - 1);
  if (cur.point.col > last) return;
  Row& row = grid_.visible_row(cur.point.line);
  for (; count > 0; --count) {
    // The tab is stored in the cell it starts from, but only over a space, so that tabbing across
    // text does not change it.
    if (row[cur.point.col.value].c == U' ') row.at_mut(cur.point.col.value).c = U'\t';
    if (cur.point.col == last) break;
    // Steps at least once, so a cursor already on a stop goes to the next. With 20 columns and
    // default stops, column 3 goes to 8, then 16, then 19, the last column.
    do {
      ++cur.point.col;
      grid_.update_max_cursor();
    } while (cur.point.col < last && !is_tab_stop(cur.point.col));
  }
}

void GridHandler::move_backward_tabs(uint16_t count) {
  trace("Moving backward {} tabs", count);
  Cursor& cur = grid_.cursor;
  for (; count > 0; --count) {
    size_t col = cur.point.col.value;
    // Goes left until it meets a stop or column 0. The test below is still needed, as column 0 may
    // have no stop once tabs are cleared, and then the cursor stays where it is.
    while (col > 0 && !tabs_[--col]) {
    }
    if (tabs_[col] && col < cur.point.col.value) cur.point.col = Column(col);
    grid_.update_max_cursor();
  }
}

// Forward like CHT in other terminals: to the next stop, or the last column.
void GridHandler::move_forward_tabs(uint16_t count) {
  trace("Moving forward {} tabs", count);
  Cursor& cur = grid_.cursor;
  const Column last(grid_.columns() - 1);
  // Unlike put_tab, this leaves the cells as they are.
  for (; count > 0 && cur.point.col < last; --count) {
    do {
      ++cur.point.col;
    } while (cur.point.col < last && !is_tab_stop(cur.point.col));
    grid_.update_max_cursor();
  }
}

void GridHandler::set_horizontal_tabstop() {
  trace("Setting horizontal tabstop");
  tabs_[grid_.cursor.point.col.value] = true;
}

void GridHandler::clear_tabs(TabulationClearMode mode) {
  trace("Clearing tabs: {}", mode);
  if (mode == TabulationClearMode::Current) {
    tabs_[grid_.cursor.point.col.value] = false;
  } else {
    std::fill(tabs_.begin(), tabs_.end(), false);
  }
}

// Erasing.

void GridHandler::erase_cells(Row& row, Column from, Column to) {
  row.keep_wide_whole(from.value, to.value);
  row.erase(from.value, to.value, grid_.cursor.template_cell.bg);
}

void GridHandler::erase_chars(size_t columns) {
  const auto& p = grid_.cursor.point;
  trace("Erasing chars: count={}, col={}", columns, p.col.value);
  erase_cells(grid_.visible_row(p.line), p.col, p.col + std::min(columns, grid_.columns()));
}

void GridHandler::delete_chars(size_t count) {
  const auto& p = grid_.cursor.point;
  const size_t columns = grid_.columns();
  // With 20 columns, the cursor at 5 and a count of 3, cells 8 to 19 move to 5 to 16, and 17 to 19
  // are erased. A larger count stops at the end of the line.
  size_t k = std::min(count, columns - p.col.value);
  Row& row = grid_.visible_row(p.line);
  row.keep_wide_whole(p.col.value, p.col.value + k);
  row.shift_left(p.col.value, k);
  erase_cells(row, Column(columns - k), Column(columns));
}

void GridHandler::insert_blank(size_t count) {
  const auto& p = grid_.cursor.point;
  insert_cells(grid_.visible_row(p.line), p.col.value, count);
}

// The reverse of delete_chars, for both insert mode and insert_blank. With 20 columns, col 5 and a
// count of 3, cells 5 to 16 move to 8 to 19, the last three are lost, and 5 to 7 become blank. The
// cursor does not move.
void GridHandler::insert_cells(Row& row, size_t col, size_t count) {
  const size_t columns = grid_.columns();
  size_t k = std::min(count, columns - col);
  // The cells that move stay together; whatever straddles either end of them is blanked.
  row.keep_wide_whole(col, columns - k);
  row.shift_right(col, k);
  erase_cells(row, Column(col), Column(col + k));
}

void GridHandler::clear_line(LineClearMode mode) {
  trace("Clearing line: {}", mode);
  const auto& p = grid_.cursor.point;
  Row& row = grid_.visible_row(p.line);
  switch (mode) {
    case LineClearMode::Right:
      erase_cells(row, p.col, Column(row.size()));
      break;
    case LineClearMode::Left:
      // The end is exclusive, so the 1 added takes in the cursor's own cell.
      erase_cells(row, Column(0), p.col + 1);
      break;
    case LineClearMode::All:
      erase_cells(row, Column(0), Column(row.size()));
      break;
  }
}

void GridHandler::clear_screen(ClearMode mode) {
  trace("Clearing screen: {}", mode);
  const auto& p = grid_.cursor.point;
  switch (mode) {
    case ClearMode::Below: {
      Row& row = grid_.visible_row(p.line);
      erase_cells(row, p.col, Column(row.size()));
      // On the last line this range is empty and only the cursor's line is erased.
      grid_.reset_lines(p.line + 1, VisibleLine(grid_.lines()));
      break;
    }
    case ClearMode::Above:
      grid_.reset_lines(VisibleLine(0), p.line);
      erase_cells(grid_.visible_row(p.line), Column(0), p.col + 1);
      break;
    case ClearMode::All:
      if (options_.alt_screen) {
        grid_.reset_lines(VisibleLine(0), VisibleLine(grid_.lines()));
      } else {
        grid_.clear_viewport();
      }
      break;
    case ClearMode::Saved:
      grid_.clear_history();
      break;
    case ClearMode::ResetAndClear:
      grid_.clear_and_reset_saving_cursor_line();
      break;
  }
}

void GridHandler::decaln() {
  trace("Decalnning");
  for (VisibleLine line(0); line.value < grid_.lines(); ++line) {
    Row& row = grid_.visible_row(line);
    // Erasing with the default background first keeps the pen's colors out of the pattern, as the
    // loop after it sets nothing but the character.
    row.erase(0, row.size(), NamedColor::Background);
    for (Cell& cell : row.cells_mut()) cell.c = U'E';
  }
}

// Lines and scrolling.

void GridHandler::insert_blank_lines(size_t count) {
  trace("Inserting blank {} lines", count);
  const VisibleLine line = grid_.cursor.point.line;
  // Outside the region the request is ignored. Inside it, lines from the cursor to the region's
  // end move down, and those above the cursor stay.
  if (line >= region_start_ && line < region_end_) scroll_down_relative(line, count);
}

void GridHandler::delete_lines(size_t count) {
  const VisibleLine line = grid_.cursor.point.line;
  size_t k = std::min(count, grid_.lines() - line.value);
  trace("Deleting {} lines", k);
  if (k > 0 && line >= region_start_ && line < region_end_) scroll_up_relative(line, k);
}

void GridHandler::scroll_up(size_t count) { scroll_up_relative(region_start_, count); }
void GridHandler::scroll_down(size_t count) { scroll_down_relative(region_start_, count); }

void GridHandler::scroll_up_relative(VisibleLine origin, size_t count) {
  trace("Scrolling up relative: origin={}, lines={}", origin.value, count);
  size_t k = std::min(count, region_end_ - region_start_);
  // The selection is adjusted before the rows move, here and when scrolling down, with the same
  // clamped count that the grid gets.
  adjust_selection_scrolling_up(origin, k);
  grid_.scroll_up(origin, region_end_, k);
}

void GridHandler::scroll_down_relative(VisibleLine origin, size_t count) {
  trace("Scrolling down relative: origin={}, rows={}", origin.value, count);
  // The count is also held to the lines from origin to the region's end: with the region ending at
  // 24 and origin at 20, a count of 10 becomes 4.
  size_t k = std::min({count, region_end_ - region_start_, region_end_ - origin});
  adjust_selection_scrolling_down(origin, k);
  grid_.scroll_down(origin, region_end_, k);
}

void GridHandler::set_scrolling_region(size_t top, std::optional<size_t> bottom) {
  const size_t lines = grid_.lines();
  size_t b = bottom.value_or(lines);
  // Validated again after clamping, so that an empty region never arises.
  size_t start = std::min(top > 0 ? top - 1 : 0, lines);
  size_t end = std::min(b, lines);
  if (top >= b || start >= end) {
    grid_handler_log().debug("Invalid scrolling region: ({};{})", top, b);
    return;
  }
  trace("Setting scrolling region: ({};{})", start, end);
  region_start_ = VisibleLine(start);
  region_end_ = VisibleLine(end);
  // Must follow the assignments, because in origin mode home is the new region's top line.
  goto_point(0, 0);
}

// Attributes and modes.

void GridHandler::terminal_attributes(std::span<const Attr> attrs) {
  trace("Setting attributes: {}", fmt::join(attrs, ", "));
  // Changes just the pen, so cells already printed keep their look.
  if (!apply_attributes(grid_.cursor.template_cell, attrs)) {
    grid_handler_log().debug("Term got unhandled attrs: {}", fmt::join(attrs, ", "));
  }
}

void GridHandler::set_mode(Mode mode) {
  trace("Setting mode: {}", mode);
  change_mode(mode, true);
}

void GridHandler::unset_mode(Mode mode) {
  trace("Unsetting mode: {}", mode);
  change_mode(mode, false);
}

void GridHandler::change_mode(Mode mode, bool on) {
  using namespace term_mode;
  const uint32_t bit = mode_bit(mode);
  switch (mode) {
    case Mode::ReportMouseClicks:
    case Mode::ReportCellMouseMotion:
    case Mode::ReportAllMouseMotion:
      // One mouse reporting mode at a time.
      mode_ = on ? (mode_ & ~kAnyMouseReport) | bit : mode_ & ~bit;
      // Sent after mode_ has changed, because the listener reads the bits again when it gets this
      // event.
      send(grid_event::MouseModeChanged{});
      return;
    case Mode::Utf8Mouse:
    case Mode::SgrMouse:
      // The two encodings exclude each other: setting one clears the other, while unsetting one
      // leaves the other alone.
      mode_ = on ? (mode_ & ~(kUtf8Mouse | kSgrMouse)) | bit : mode_ & ~bit;
      return;
    case Mode::BlinkingCursor:
      cursor_blinking_ = on;
      send(grid_event::CursorBlinkingChanged{on});
      return;
    case Mode::DECCOLM:
      // Setting and unsetting do the same: the region becomes the full screen, which also sends
      // the cursor home, and the lines are blanked. The number of columns stays as it is.
      set_scrolling_region(1, std::nullopt);
      grid_.reset_lines(VisibleLine(0), VisibleLine(grid_.lines()));
      return;
    case Mode::SwapScreenAndSetRestoreCursor:
      return;  // the terminal model's
    default:
      mode_ = on ? mode_ | bit : mode_ & ~bit;
  }
}

void GridHandler::set_cursor_style(std::optional<CursorStyle> style) {
  // Without a style the cursor goes back to a steady block.
  cursor_shape_ = style ? style->shape : CursorShape::Block;
  cursor_blinking_ = style && style->blinking;
  send(grid_event::CursorBlinkingChanged{cursor_blinking_});
}

void GridHandler::set_cursor_shape(CursorShape shape) { cursor_shape_ = shape; }

void GridHandler::configure_charset(CharsetSlot slot, CharsetKind charset) {
  // Kept in the cursor, so saving and restoring the cursor covers it.
  grid_.cursor.charsets[static_cast<size_t>(slot)] = charset;
}

void GridHandler::bell() {
  trace("Bell");
  send(grid_event::Bell{});
}

void GridHandler::reset_state() {
  active_charset_ = CharsetSlot::G0;
  // Comes before the region and the tab stops, which are sized from the grid after its reset.
  grid_.reset();
  cursor_shape_ = CursorShape::Block;
  cursor_blinking_ = false;
  region_start_ = VisibleLine(0);
  region_end_ = VisibleLine(grid_.lines());
  reset_tabs(grid_.columns());
  send(grid_event::CursorBlinkingChanged{false});
}

}  // namespace vorn::terminal
