/*
 * Finds where an extra cursor lands one display row up or down, and the column it should go on
 * aiming at.
 */
#include "app/editor/view/new_cursor_direction.h"

#include <algorithm>

namespace vorn::editor {

std::optional<std::pair<DisplayPoint, std::uint32_t>> move_cursor(
    NewCursorDirection direction, const DisplayMap& map, const vuvodo::AppContext& cx,
    DisplayPoint point, std::optional<std::uint32_t> goal) {
  const std::uint32_t aim = goal.value_or(point.column());
  std::uint32_t row = 0;
  if (direction == NewCursorDirection::Above) {
    if (point.row() == 0) return std::nullopt;
    row = point.row() - 1;
  } else {
    const DisplayPoint last = map.max_point(cx);
    if (point.row() == last.row()) return std::nullopt;
    if (point.row() > last.row()) return std::pair(last, aim);
    row = point.row() + 1;
  }
  base::Result<std::uint32_t> length = map.line_len(cx, row);
  if (!length) return std::nullopt;
  // The row's length caps the column but not the goal: aim 10 on a row of 4 gives column 4, and a
  // next row of 12 gives column 10 again.
  return std::pair(display_point(row, std::min(aim, *length)), aim);
}

}  // namespace vorn::editor
