#pragma once

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <span>
#include <vector>

#include "app/terminal/model/grid/cell.h"

namespace vorn::terminal {

// What a compact row's unstored cells read as.
inline const Cell kDefaultCell{};

// One line of cells. `occupied` counts the leading cells that may differ from a blank cell,
// so that resetting touches only what may have changed. The zero-width characters of the
// row's cells (combining marks and the like) are kept beside the cells: few cells carry any,
// and the cells stay small. Every operation that moves, cuts or clears cells carries them along.
//
// A row that is only read from now on can be made compact: its trailing default cells are not
// stored but still read as default cells, so readers see the same row. Any write makes it whole
// again first.
class Row {
 public:
  explicit Row(size_t columns) : cells_(std::max<size_t>(columns, 1)) {}
  // A row of no cells: only a piece cut off or being assembled during reflow.
  Row() = default;

  size_t size() const { return cells_.size() + unstored_; }
  size_t occupied() const { return occupied_; }
  void set_occupied(size_t n) { occupied_ = static_cast<uint32_t>(std::min(n, cells_.size())); }

  const Cell& operator[](size_t col) const {
    return col < cells_.size() ? cells_[col] : kDefaultCell;
  }
  // Write access raises `occupied` to cover the cell. The cell's zero-width characters stay:
  // a writer that replaces the character drops them with `clear_zero_width`.
  Cell& at_mut(size_t col) {
    make_whole();
    raise_occupied(col + 1);
    return cells_[col];
  }
  // Write access to every cell.
  std::span<Cell> cells_mut() {
    make_whole();
    raise_occupied(cells_.size());
    return cells_;
  }
  // Every cell, the unstored ones of a compact row included.
  std::vector<Cell> cells() const;
  const Cell& back() const { return unstored_ > 0 ? kDefaultCell : cells_.back(); }
  Cell& back_mut() { return at_mut(size() - 1); }

  // Stops storing the trailing default cells and gives back the spare capacity.
  void compact();
  bool is_compact() const { return unstored_ > 0; }
  // The cells held in memory: fewer than `size` while compact.
  size_t stored_cells() const { return cells_.size(); }
  // Stores every cell again; writers call it before they touch the cells.
  void make_whole() {
    if (unstored_ > 0) [[unlikely]]
      store_unstored();
  }

  // The zero-width characters drawn over the cell at `col`, in arrival order; empty when it
  // has none.
  std::span<const char32_t> zero_width(size_t col) const {
    // Few rows carry any: the rest answer here, without a call.
    if (extras_.empty()) return {};
    return marks_at(col);
  }
  void push_zero_width(size_t col, char32_t c);
  // Drops the zero-width characters of the cells [from, to).
  void clear_zero_width(size_t from, size_t to) {
    // Printing runs left to right and marks land behind the cursor, so the common case is a
    // row whose marks all lie before `from`.
    if (!extras_.empty() && extras_[last_record_] >= from) drop_extras(from, to);
  }
  bool has_zero_width() const { return !extras_.empty(); }

  // An empty cell with no zero-width characters over it.
  bool is_empty(size_t col) const { return (*this)[col].is_empty() && zero_width(col).empty(); }

  // Blanks both halves of every double-width character that straddles an edge of [from, to),
  // so that an edit of those cells never leaves half of one behind.
  void keep_wide_whole(size_t from, size_t to) {
    make_whole();
    // Printing mostly lands on cells no wide character straddles: that answer needs no call.
    const Cell* cells = cells_.data();
    const size_t size = cells_.size();
    // Both edges tested without a branch between them.
    if (static_cast<int>(straddled(cells, size, from)) |
        static_cast<int>(straddled(cells, size, to))) [[unlikely]]
      blank_straddling(from, to);
  }
  // Makes the touched cells blank with `template_cell`'s background.
  void reset(const Cell& template_cell);
  // Makes the cells [from, to) blank with `background`.
  void erase(size_t from, size_t to, Color background);
  // Writes printable ASCII from `col` on in the template's colours and flags. The cells keep
  // their furthest-cursor marks; the caller has made sure the run fits.
  void write_ascii(size_t col, std::span<const uint8_t> run, const Cell& template_cell);
  // Writes one printed character at `col` in the template's colours and flags: a narrow one in
  // one cell, a wide one (`width` 2) with its spacer in the next. The cells keep their
  // furthest-cursor marks and lose their zero-width characters, and wide characters it cuts
  // are blanked whole; the caller has made sure the character fits.
  void write_char(size_t col, char32_t c, int width, const Cell& template_cell) {
    const size_t end = col + static_cast<size_t>(width);
    keep_wide_whole(col, end);  // which also makes the row whole
    raise_occupied(end);
    clear_zero_width(col, end);
    Cell* out = cells_.data() + col;
    // Widths come mixed in random order, so a narrow character's spacer goes to a spare cell
    // rather than behind a branch.
    Cell spare;
    Cell* const spacers[] = {&spare, out + 1};
    Cell* spacer = spacers[width - 1];
    const auto wide = static_cast<uint16_t>((width - 1) * cell_flags::kWide);
    write_printed(*out, c, template_cell, wide);
    write_printed(*spacer, U' ', template_cell, cell_flags::kWideSpacer);
  }
  // Starts fetching the cells that may differ from a blank cell: ahead of writing them, as
  // `reset` does to a recycled history row, which has long left the cache (fetching it one
  // scroll ahead overlaps the misses with parsing the next line); or ahead of reading them.
  enum class Access { Read, Write };
  void prefetch_occupied(Access access) const;

  // Moves the cells from `col` on `count` places right; the last `count` cells fall off. The
  // cells [col, col + count) keep stale copies for the caller to overwrite.
  void shift_right(size_t col, size_t count);
  // Moves the cells from `col + count` on to `col`; the last `count` cells keep stale copies.
  void shift_left(size_t col, size_t count);

  // Cuts off the cells from `col` on and returns them as a row of their own.
  Row split_off(size_t col);
  // Keeps the first `columns` cells; returns the cut-off tail without its trailing empty cells,
  // or nothing when no non-empty cell was cut.
  std::optional<Row> shrink(size_t columns);
  // Appends another row's cells (as reflow does); `occupied` grows by their number.
  void append(Row&& tail);
  // Puts another row's cells in front of this row's.
  void prepend(Row&& head);
  void push_back(const Cell& cell) {
    make_whole();
    cells_.push_back(cell);
    raise_occupied(cells_.size());
  }
  void pop_back() {
    make_whole();
    clear_zero_width(cells_.size() - 1, cells_.size());
    cells_.pop_back();
    set_occupied(occupied_);
  }
  bool empty() const { return size() == 0; }
  // Pads with default cells to `columns`.
  void grow(size_t columns) {
    make_whole();
    if (cells_.size() >= columns) return;
    // The cells past `occupied` must stay one blank: a coloured one is not what is added.
    if (!cells_.empty() && cells_.back() != kDefaultCell) raise_occupied(cells_.size());
    cells_.resize(columns);
  }

  // Index one past the last non-empty cell.
  size_t line_length() const;
  bool is_all_empty() const { return line_length() == 0; }

  // Same cells and zero-width characters; `occupied` and compactness are bookkeeping and not
  // compared.
  friend bool operator==(const Row& a, const Row& b);

 private:
  // The zero-width characters as records [column, count, characters...] in column order, in
  // one flat array: cheap to copy, move and clear, and no allocation for a row without any.
  using Extras = std::vector<char32_t>;
  static constexpr size_t kHead = 2;

  // `zero_width` of a row that has marks.
  std::span<const char32_t> marks_at(size_t col) const;
  static void write_printed(Cell& cell, char32_t c, const Cell& template_cell, uint16_t extra) {
    cell.c = c;
    cell.fg = template_cell.fg;
    cell.bg = template_cell.bg;
    cell.flags = template_cell.flags | extra | (cell.flags & cell_flags::kMaxCursorMark);
  }
  void raise_occupied(size_t n) { occupied_ = std::max(occupied_, static_cast<uint32_t>(n)); }
  void store_unstored();
  // Whether a double-width character has one half on each side of `edge`, or a lone half
  // touches it.
  static bool straddled(const Cell* cells, size_t size, size_t edge) {
    if (edge == 0 || edge >= size) return false;
    // Both halves in one test: old cells come in any mix of widths.
    return ((cells[edge - 1].flags & cell_flags::kWide) |
            (cells[edge].flags & cell_flags::kWideSpacer)) != 0;
  }
  void blank_straddling(size_t from, size_t to);
  void drop_extras(size_t from, size_t to);
  // The index of the first record whose column is at least `col`.
  size_t record_from(size_t col) const;
  // Adds `delta` to the column of every record from index `first` on.
  void move_records(size_t first, int64_t delta);
  // Finds the last record again after records were removed or added.
  void find_last_record();

  std::vector<Cell> cells_;
  Extras extras_;
  uint32_t occupied_ = 0;
  // The index of the last record, while there is one.
  uint32_t last_record_ = 0;
  // Trailing default cells of a compact row that are not held in `cells_`.
  uint32_t unstored_ = 0;
};

}  // namespace vorn::terminal
