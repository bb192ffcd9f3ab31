/*
 * Works out which rows of a block grid fall inside the visible area and passes just that window to
 * the grid renderer. Both drawing functions end in the same call; the simpler one supplies default
 * paint and a glyph cache of its own.
 */
#include "app/terminal/elements/block_grid_renderer.h"

#include <algorithm>
#include <cmath>

#include "app/terminal/elements/saturating_cast.h"

namespace vorn::terminal {

// Rows cut by an edge are kept, because both the rows above and the rows below the area are
// rounded down. With 3 rows of 16 pixels at 0 and an area of 20 pixels from 0, (48 - 20) / 16 =
// 1.75 leaves one row out, giving rows 0 to 2, the end excluded.
RowWindow visible_rows(const BlockGrid& grid, vuvodo::Vector2F origin,
                       vuvodo::Vector2F visible_origin, float visible_height, float cell_height) {
  const size_t len = grid.len();
  // Written as a negated comparison so that a NaN height is turned away along with zero and
  // negative ones.
  if (len == 0 || !(cell_height > 0)) return {};
  const float len_px = static_cast<float>(len) * cell_height;
  const auto start = saturating_cast<size_t>(
      std::floor(std::max(0.0f, (visible_origin.y - origin.y) / cell_height)));
  const auto below = saturating_cast<size_t>(
      std::max(0.0f, (origin.y + len_px - (visible_origin.y + visible_height)) / cell_height));
  // A grid lying wholly below the area yields an empty window; without the test the unsigned
  // subtraction would wrap.
  return {start, below >= len ? 0 : len - below};
}

void draw_block_grid(const BlockGrid& grid, vuvodo::Vector2F origin,
                     vuvodo::Vector2F visible_origin, const vuvodo::RectF& bounds,
                     const BlockGridPaint& paint, const GridRenderParams& params,
                     const Palette& colors, const PaletteOverrides& overrides, GlyphCache& glyphs,
                     vuvodo::PaintContext& cx) {
  // The height comes from the bounds but the top from visible_origin.
  const RowWindow window =
      visible_rows(grid, origin, visible_origin, bounds.size().y, params.cell_size.y);
  grid_renderer::GridPaint grid_paint{
      .start_row = AbsoluteRow(window.start_row),
      .end_row = AbsoluteRow(window.end_row),
      .colors = colors,
      .overrides = overrides,
      .font = paint.font,
      .font_family = params.font_family,
      .font_size = params.font_size,
      .line_height_ratio = params.line_height_ratio,
      .padding_x = params.size_info.padding_x,
      .cell_size = params.cell_size,
      .origin = origin,
      .text_alpha = paint.text_alpha,
      .links = paint.links,
      .matches = paint.matches,
      .enforce_minimum_contrast = params.enforce_minimum_contrast,
  };
  grid_renderer::render_grid(grid.grid(), grid_paint, glyphs, cx);
}

void draw_block_grid_with_default_params(const BlockGrid& grid, vuvodo::Vector2F origin,
                                         vuvodo::Vector2F visible_origin,
                                         const vuvodo::RectF& bounds,
                                         const GridRenderParams& params, const Palette& colors,
                                         const PaletteOverrides& overrides,
                                         vuvodo::PaintContext& cx) {
  // The cache lasts for this one call, so a caller painting many grids does better to share one
  // through draw_block_grid().
  GlyphCache glyphs;
  draw_block_grid(grid, origin, visible_origin, bounds, BlockGridPaint{}, params, colors, overrides,
                  glyphs, cx);
}

}  // namespace vorn::terminal
