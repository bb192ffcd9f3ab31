#pragma once

#include <cstdint>
#include <optional>
#include <utility>

#include "app/editor/display_map.h"
#include "app/editor/display_point.h"

namespace vuvodo {
class AppContext;
}  // namespace vuvodo

namespace vorn::editor {

enum class NewCursorDirection : std::uint8_t { Above = 0, Below = 1 };

// Where a cursor added above or below a display point goes, aiming at `goal` (else the point's
// column), with the goal it keeps; none past the first or last row.
std::optional<std::pair<DisplayPoint, std::uint32_t>> move_cursor(
    NewCursorDirection direction, const DisplayMap& map, const vuvodo::AppContext& cx,
    DisplayPoint point, std::optional<std::uint32_t> goal);

}  // namespace vorn::editor
