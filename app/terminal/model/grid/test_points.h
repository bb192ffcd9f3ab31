#pragma once

// Test support: coordinates written as plain numbers, as test tables give them.

#include <cstddef>

#include "app/terminal/model/grid/selection.h"

namespace vorn::terminal::testing {

inline Point at(size_t row, size_t col) { return {AbsoluteRow(row), Column(col)}; }
inline VisiblePoint on_screen(size_t line, size_t col) { return {VisibleLine(line), Column(col)}; }
inline PointRange cells(size_t start_row, size_t start_col, size_t end_row, size_t end_col) {
  return {at(start_row, start_col), at(end_row, end_col)};
}

}  // namespace vorn::terminal::testing
