#pragma once

#include <cstdint>

#include "app/terminal/elements/glyph_cache.h"
#include "app/terminal/elements/grid_render_params.h"
#include "app/terminal/elements/grid_renderer.h"
#include "app/terminal/model/blocks/block_grid.h"
#include "app/terminal/model/session/palette.h"
#include "ui/elements/paint_context.h"

namespace vorn::terminal {

// What a block grid is painted with besides its place and the shared parameters.
struct BlockGridPaint {
  uint8_t text_alpha = 255;
  grid_renderer::GridLinks links;
  grid_renderer::GridMatches matches;
  vuvodo::fonts::Properties font;
};

// The rows of a block grid whose row 0 lies at `origin` that fall inside the visible area:
// from `visible_origin.y` down `visible_height` pixels.
struct RowWindow {
  size_t start_row = 0;
  size_t end_row = 0;
};
RowWindow visible_rows(const BlockGrid& grid, vuvodo::Vector2F origin,
                       vuvodo::Vector2F visible_origin, float visible_height, float cell_height);

// Paints the visible rows of a block's grid.
void draw_block_grid(const BlockGrid& grid, vuvodo::Vector2F origin,
                     vuvodo::Vector2F visible_origin, const vuvodo::RectF& bounds,
                     const BlockGridPaint& paint, const GridRenderParams& params,
                     const Palette& colors, const PaletteOverrides& overrides, GlyphCache& glyphs,
                     vuvodo::PaintContext& cx);

// The same with a private glyph cache, full text alpha, no links, no matches, normal face.
void draw_block_grid_with_default_params(const BlockGrid& grid, vuvodo::Vector2F origin,
                                         vuvodo::Vector2F visible_origin,
                                         const vuvodo::RectF& bounds,
                                         const GridRenderParams& params, const Palette& colors,
                                         const PaletteOverrides& overrides,
                                         vuvodo::PaintContext& cx);

}  // namespace vorn::terminal
