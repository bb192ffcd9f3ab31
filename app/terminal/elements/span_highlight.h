#pragma once

#include <cstddef>

#include "app/terminal/model/vt/color.h"
#include "ui/common/geometry.h"
#include "ui/scene/scene.h"

namespace vorn::terminal::grid_renderer {

// A stretch of cells in reading order; rows may be fractional (block-list lines).
struct HighlightSpan {
  size_t start_col = 0;
  float start_row = 0;
  size_t end_col = 0;
  float end_row = 0;
  Rgba color;
};

// Fills the span with its colour as unrecorded rectangles. `origin` already includes the
// horizontal padding; `last_column` is the index of the grid's last column.
void render_background(vuvodo::Vector2F origin, const HighlightSpan& span,
                       vuvodo::Vector2F cell_size, size_t last_column, vuvodo::Scene& scene);

}  // namespace vorn::terminal::grid_renderer
