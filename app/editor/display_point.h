#pragma once

#include <compare>
#include <cstddef>
#include <string>

#include "app/editor/text.h"

namespace vorn::editor {

// A row and column in displayed text: after folds (fold space) or, in the display map, after
// tab expansion too. A distinct type from the buffer's `Point`, so the spaces never mix.
struct DisplayPoint {
  Point point;

  std::uint32_t row() const { return point.row; }
  std::uint32_t column() const { return point.column; }

  friend auto operator<=>(const DisplayPoint&, const DisplayPoint&) = default;
};

inline DisplayPoint display_point(std::uint32_t row, std::uint32_t column) {
  return DisplayPoint{{row, column}};
}

// The debug form used in messages: "DisplayPoint(Point { row: 2, column: 5 })".
std::string debug_string(const DisplayPoint& point);

// A count of fold-space characters from the start.
struct DisplayOffset {
  std::size_t value = 0;
  friend auto operator<=>(const DisplayOffset&, const DisplayOffset&) = default;
};

}  // namespace vorn::editor
