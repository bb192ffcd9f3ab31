/*
 * Renders a display point as text; doubled braces in the format print singly.
 */
#include "app/editor/display_point.h"

#include <fmt/format.h>

namespace vorn::editor {

std::string debug_string(const DisplayPoint& point) {
  return fmt::format("DisplayPoint(Point {{ row: {}, column: {} }})", point.row(), point.column());
}

}  // namespace vorn::editor
