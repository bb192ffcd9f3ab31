#pragma once

#include <cstddef>

#include "app/terminal/model/grid/row.h"

namespace vorn::terminal {

// Whether the cell carries zero-width characters (combining marks). The painters read them
// only through here.
inline bool has_zero_width(const Row& row, size_t col) { return row[col].zero_width() != nullptr; }

// A space or tab in default colours with no visible mark: painting skips it.
inline bool is_blank_cell(const Row& row, size_t col) {
  const Cell& cell = row[col];
  return (cell.c == U' ' || cell.c == U'\t') && cell.fg == Color(NamedColor::Foreground) &&
         cell.bg == Color(NamedColor::Background) &&
         (cell.flags & cell_flags::kVisibleMarks) == 0 && !has_zero_width(row, col);
}

}  // namespace vorn::terminal
