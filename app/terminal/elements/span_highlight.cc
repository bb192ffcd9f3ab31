/*
 * Paints a highlight as one rectangle when it lies on one row, else as three: the first row to its
 * end, the rows between at full width, and the last row up to the end column.
 */
#include "app/terminal/elements/span_highlight.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace vorn::terminal::grid_renderer {

void render_background(vuvodo::Vector2F origin, const HighlightSpan& span,
                       vuvodo::Vector2F cell_size, size_t last_column, vuvodo::Scene& scene) {
  if (span.color.a == 0) return;
  auto fill = [&](size_t col, float row, float cells, float rows) {
    const vuvodo::Vector2F top_left{origin.x + static_cast<float>(col) * cell_size.x,
                                    origin.y + row * cell_size.y};
    scene
        .draw_rect_without_recording(vuvodo::RectF::from_origin_and_size(
            top_left, {cells * cell_size.x, rows * cell_size.y}))
        .background = vuvodo::Fill::solid(span.color);
  };
  // Both ends are inclusive, so columns 2 to 9 are eight cells; an end before the start still
  // fills one.
  auto cells_from = [](size_t first, size_t last) {
    return last >= first ? static_cast<float>(last - first + 1) : 1.0f;
  };
  const bool one_row =
      std::fabs(span.end_row - span.start_row) < std::numeric_limits<float>::epsilon();
  if (one_row) {
    fill(span.start_col, span.start_row, cells_from(span.start_col, span.end_col), 1);
    return;
  }
  fill(span.start_col, span.start_row, cells_from(span.start_col, last_column), 1);
  fill(0, span.start_row + 1, static_cast<float>(last_column + 1),
       std::max(span.end_row - span.start_row - 1, 0.0f));
  // Adds the clamped middle height again so that this row touches the part above: rows 0.5 to 2.5
  // give 0.5 + 1 + 1 = 2.5.
  fill(0, span.start_row + 1 + std::max(span.end_row - span.start_row - 1, 0.0f),
       static_cast<float>(span.end_col + 1), 1);
}

}  // namespace vorn::terminal::grid_renderer
