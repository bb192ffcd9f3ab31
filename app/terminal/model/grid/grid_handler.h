#pragma once

#include <memory>
#include <span>
#include <vector>

#include "app/terminal/model/grid/char_width.h"
#include "app/terminal/model/grid/grid.h"
#include "app/terminal/model/grid/grid_event.h"
#include "app/terminal/model/grid/selection.h"
#include "app/terminal/model/grid/size_info.h"
#include "app/terminal/model/grid/terminal_mode.h"
#include "app/terminal/model/vt/handler.h"

namespace vorn::terminal {

struct GridHandlerOptions {
  size_t history_limit = 0;
  // The alternate screen: ED 2 clears in place and resizing does not reflow.
  bool alt_screen = false;
  // Whether programs may read the clipboard through OSC 52 (a user setting; off by default).
  bool clipboard_read_allowed = false;
};

// One terminal surface: a grid with its tab stops, scroll region, modes, charsets and cursor
// style, carrying out the terminal operations.
class GridHandler final : public Screen {
 public:
  GridHandler(const SizeInfo& size, GridHandlerOptions options,
              std::shared_ptr<EventListener> events);

  const Grid& grid() const { return grid_; }
  Grid& grid_mut() { return grid_; }
  uint32_t mode() const { return mode_; }
  bool has_mode(uint32_t bit) const { return (mode_ & bit) != 0; }
  CursorShape cursor_shape() const { return cursor_shape_; }
  bool cursor_blinking() const { return cursor_blinking_; }
  bool alt_screen() const { return options_.alt_screen; }
  VisibleLine scroll_region_start() const { return region_start_; }
  VisibleLine scroll_region_end() const { return region_end_; }
  bool is_tab_stop(Column col) const { return col.value < tabs_.size() && tabs_[col.value]; }
  void set_clipboard_read_allowed(bool allowed) { options_.clipboard_read_allowed = allowed; }

  // Text selection: Begin starts a new one, Update moves its end, End keeps it.
  const std::optional<Selection>& selection() const { return selection_; }
  void select(const SelectAction& action);
  void clear_selection() { selection_.reset(); }

  // Text of the cells from `start` to `end` inclusive; `with_colors` writes colours and styles
  // as SGR sequences and ends every line with "\r\n".
  // Hidden (SGR 8) cells read as spaces unless `with_hidden`.
  std::string bounds_to_string(Point start, Point end, bool with_colors,
                               bool with_hidden = true) const;
  // The same text of whole rows, written in pieces: the rows [first, end) as bounds_to_string
  // writes them inside its range, then `append_range_end` what it adds after its last row.
  void append_rows_to_string(std::string& out, AbsoluteRow first, AbsoluteRow end, bool with_colors,
                             bool with_hidden = true) const;
  void append_range_end(std::string& out, AbsoluteRow last) const;
  // The first and last cell of the word around a point (double click).
  Point semantic_search_left(Point point) const;
  Point semantic_search_right(Point point) const;
  // The bracket matching the one at `point`.
  std::optional<Point> bracket_search(Point point) const;
  // Cells of a row that hold text: the whole row when it wraps on, else up to the last cell
  // that is not a bare space.
  size_t line_length(AbsoluteRow row) const;

  // Follows a new pane size; the alternate screen does not reflow.
  void resize(const SizeInfo& size);

  // Screen operations.
  void set_cursor_style(std::optional<CursorStyle> style) override;
  void set_cursor_shape(CursorShape shape) override;
  void input(char32_t c) override;
  // Written row by row.
  void input_ascii(std::span<const uint8_t> run) override;
  void input_run(std::span<const char32_t> run) override;
  void goto_point(size_t line, size_t col) override;
  void goto_line(size_t line) override;
  void goto_col(size_t col) override;
  void insert_blank(size_t count) override;
  void move_up(size_t count) override;
  void move_down(size_t count) override;
  void identify_terminal(ReplyWriter& writer, std::optional<char> intermediate) override;
  void device_status(ReplyWriter& writer, size_t query) override;
  void move_forward(size_t columns) override;
  void move_backward(size_t columns) override;
  void move_down_and_cr(size_t count) override;
  void move_up_and_cr(size_t count) override;
  void put_tab(uint16_t count) override;
  void backspace() override;
  void carriage_return() override;
  void linefeed() override;
  void bell() override;
  void substitute() override {}
  void set_horizontal_tabstop() override;
  void scroll_up(size_t count) override;
  void scroll_down(size_t count) override;
  void insert_blank_lines(size_t count) override;
  void delete_lines(size_t count) override;
  void erase_chars(size_t columns) override;
  void delete_chars(size_t count) override;
  void move_backward_tabs(uint16_t count) override;
  void move_forward_tabs(uint16_t count) override;
  void save_cursor_position() override;
  void restore_cursor_position() override;
  void clear_line(LineClearMode mode) override;
  void clear_screen(ClearMode mode) override;
  void clear_tabs(TabulationClearMode mode) override;
  void reset_state() override;
  void reverse_index() override;
  void terminal_attributes(std::span<const Attr> attrs) override;
  void set_mode(Mode mode) override;
  void unset_mode(Mode mode) override;
  void set_scrolling_region(size_t top, std::optional<size_t> bottom) override;
  void set_keypad_application_mode() override { mode_ |= term_mode::kKeypadApplication; }
  void unset_keypad_application_mode() override { mode_ &= ~term_mode::kKeypadApplication; }
  void set_active_charset(CharsetSlot slot) override { active_charset_ = slot; }
  void configure_charset(CharsetSlot slot, CharsetKind charset) override;
  void clipboard_store(uint8_t selector, std::string_view base64) override;
  void clipboard_load(uint8_t selector, std::string_view terminator) override;
  void decaln() override;
  void text_area_size_pixels(ReplyWriter& writer) override;
  void text_area_size_chars(ReplyWriter& writer) override;

 private:
  // Row `r`'s text from column `first` to `last`, with its line end when `last` is the last.
  void append_row_to_string(std::string& out, AbsoluteRow r, size_t first, size_t last,
                            bool with_colors, bool with_hidden) const;
  // One printing path per character width: combining, normal and double-width.
  void print_zero_width(char32_t c);
  // `print_zero_width` on the cursor's row, already looked up.
  void attach_zero_width(Row& row, char32_t c);
  void print_narrow(char32_t c);
  void print_wide(char32_t c);
  // No insert mode, no DEC graphics in use and lines that wrap: printed text needs no changes
  // per character, so runs of it take the faster paths.
  bool plain_printing() const;
  // Past the character just printed, or a pending wrap at the last column.
  void advance_after_print();
  void wrapline();
  void change_mode(Mode mode, bool on);
  // Moves with the limits of `goto_point`, starting from a line already on the screen.
  void move_to(VisibleLine line, Column col);
  void scroll_up_relative(VisibleLine origin, size_t count);
  void scroll_down_relative(VisibleLine origin, size_t count);
  void adjust_selection_scrolling_up(VisibleLine origin, size_t count);
  void adjust_selection_scrolling_down(VisibleLine origin, size_t count);
  void erase_cells(Row& row, Column from, Column to);
  // Writes at the cursor's column of `row`, the cursor's row.
  void write_cell(Row& row, char32_t c, uint16_t extra_flags);
  // Opens `count` blank cells at `col`; the cells from there on move right and the last ones
  // fall off the edge.
  void insert_cells(Row& row, size_t col, size_t count);
  void reset_tabs(size_t columns);
  void set_cell_size(const SizeInfo& size);
  void send(GridEvent event) { events_->send_event(std::move(event)); }

  Grid grid_;
  GridHandlerOptions options_;
  std::shared_ptr<EventListener> events_;
  size_t cell_width_ = 0;
  size_t cell_height_ = 0;
  std::vector<bool> tabs_;
  VisibleLine region_start_;
  VisibleLine region_end_;
  uint32_t mode_ = term_mode::kInitial;
  CursorShape cursor_shape_ = CursorShape::Block;
  bool cursor_blinking_ = false;
  CharsetSlot active_charset_ = CharsetSlot::G0;
  std::optional<Selection> selection_;
};

// The SGR parameter text of a colour ("38;2;255;0;10", "48;5;200").
std::string color_to_escape_sequence(std::string_view palette_prefix, std::string_view rgb_prefix,
                                     const Color& color);

}  // namespace vorn::terminal
