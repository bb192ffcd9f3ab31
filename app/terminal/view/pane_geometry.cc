/*
 * Turns a pane's pixel size and its cell size into a grid of rows and columns plus the padding
 * around it. Vertical padding depends on the screen in use, side padding does not, and the results
 * are clamped last so that a tiny pane still gets a grid.
 */
#include "app/terminal/view/pane_geometry.h"

#include <algorithm>
#include <cmath>
#include <cstddef>

#include "app/terminal/elements/saturating_cast.h"

namespace vorn::terminal {

PaneSizeInfo pane_size_info(vuvodo::Vector2F available, vuvodo::Vector2F cell,
                            bool alt_screen_active) {
  const float width = available.x;
  const float height = available.y;
  float pad_y = 0;
  float columns = 0;
  PaneSizeInfo size;
  if (alt_screen_active) {
    // The block list's side padding: a full-screen program's text starts where the blocks' does.
    pad_y = std::fmod(height, cell.y) * 0.5f;
    columns = cell.x > 0 ? (width - 2 * kBlockListHorizontalPadding) / cell.x : 0;
    size.padding_x = kBlockListHorizontalPadding;
  } else {
    // A tenth of a cell above and below: 16 px cells give 1.6 px each, so a 480 px pane has (480 -
    // 3.2) / 16 = 29.8, hence 29 rows.
    pad_y = 0.2f * cell.y * 0.5f;
    columns = (width - 2 * kBlockListHorizontalPadding) / cell.x;
    size.padding_x = kBlockListHorizontalPadding;
  }
  const float rows = (height - 2 * pad_y) / cell.y;
  // Floored only after the rows were computed from the exact padding; 1.6 px is stored as 1.
  size.padding_y = std::floor(pad_y);
  size.cell_width = cell.x;
  size.cell_height = cell.y;
  size.width = width;
  size.height = height;
  size.lines = std::max<size_t>(saturating_cast<size_t>(rows), 1);
  size.columns = std::max<size_t>(saturating_cast<size_t>(columns), 2);
  return size;
}

}  // namespace vorn::terminal
