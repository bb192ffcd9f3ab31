/*
 * Steps a display point rightwards using the map's row length and last row.
 */
#include "app/editor/movement.h"

namespace vorn::editor::movement {

base::Result<DisplayPoint> right(const DisplayMap& map, const vuvodo::AppContext& cx,
                                 DisplayPoint point) {
  return map.line_len(cx, point.row()).map([&](std::uint32_t length) {
    // With length 3, column 2 still moves to 3, the row's end; the next step wraps.
    if (point.column() < length) return display_point(point.row(), point.column() + 1);
    if (point.row() < map.max_point(cx).row()) return display_point(point.row() + 1, 0);
    return point;
  });
}

}  // namespace vorn::editor::movement
