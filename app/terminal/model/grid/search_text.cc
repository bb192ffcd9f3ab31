#include "app/terminal/model/grid/search_text.h"

#include <algorithm>

#include "base/utf8.h"

namespace vorn::terminal {
namespace {

using namespace cell_flags;

// Rows read ahead of the one being read: the rows are apart in memory, and reading their cells
// waits on memory unless the loads have started early.
constexpr size_t kPrefetchRows = 4;

// Cells past `occupied` are blank, so only a full row can wrap; this spares reading the last
// cell of every short row, a cache miss of its own.
bool wraps(const Row& row) { return row.occupied() == row.size() && row.back().has(kWrapline); }

bool is_spacer(const Cell& cell) { return cell.has(kWideSpacer | kLeadingWideSpacer); }

// The bytes a cell adds to the text: its character and the marks drawn over it.
size_t cell_bytes(const Row& row, size_t col) {
  if (is_spacer(row[col])) return 0;
  size_t n = base::utf8_length(row[col].c);
  for (char32_t c : row.zero_width(col)) n += base::utf8_length(c);
  return n;
}

}  // namespace

SearchText::SearchText(const Grid& grid, bool blank_tails) : blank_tails_(blank_tails) {
  const size_t rows = grid.total_lines();
  row_starts_.reserve(rows);
  one_byte_cells_.reserve(rows);
  size_t line_start = 0;
  for (AbsoluteRow r(0); r.value < rows; ++r) {
    if (r.value + kPrefetchRows < rows) {
      grid.absolute_row(r + kPrefetchRows).prefetch_occupied(Row::Access::Read);
    }
    const Row& row = grid.absolute_row(r);
    const bool line_ends = r.value + 1 == rows || !wraps(row);
    row_starts_.push_back(text_.size());
    one_byte_cells_.push_back(append_row(row, blank_tails || !line_ends));
    if (line_ends) {
      lines_.push_back({line_start, text_.size()});
      text_.push_back(kLineEnd);
      line_start = text_.size();
    }
  }
}

bool SearchText::append_row(const Row& row, bool with_blank_tail) {
  // Cells past `occupied` are blanks: spaces of one byte each.
  const size_t occupied = row.occupied();
  const size_t at = text_.size();
  // Most rows are plain ASCII: one byte per cell, written in place.
  text_.resize(at + occupied);
  size_t col = 0;
  if (!row.has_zero_width()) {
    for (; col < occupied; ++col) {
      const Cell& cell = row[col];
      if (cell.c >= 0x80 || is_spacer(cell)) break;
      text_[at + col] = static_cast<char>(cell.c);
    }
  }
  const bool one_byte = col == occupied && !row.has_zero_width();
  if (!one_byte) {
    text_.resize(at + col);
    for (; col < occupied; ++col) {
      if (is_spacer(row[col])) continue;
      base::append_utf8(text_, row[col].c);
      for (char32_t c : row.zero_width(col)) base::append_utf8(text_, c);
    }
  }
  if (with_blank_tail) text_.append(row.size() - occupied, ' ');
  return one_byte;
}

Point SearchText::cell_at(const Grid& grid, size_t offset) const {
  const auto i = static_cast<size_t>(
      std::upper_bound(row_starts_.begin(), row_starts_.end(), offset) - row_starts_.begin() - 1);
  const size_t local = offset - row_starts_[i];
  const AbsoluteRow r(i);
  if (one_byte_cells_[i]) return {r, Column(local)};
  const Row& row = grid.absolute_row(r);
  size_t bytes = 0;
  for (size_t col = 0; col < row.size(); ++col) {
    bytes += cell_bytes(row, col);
    if (local < bytes) return {r, Column(col)};
  }
  return {r, Column(row.size() - 1)};
}

}  // namespace vorn::terminal
