#pragma once

#include <cstddef>

#include "app/terminal/elements/grid_render_params.h"
#include "app/terminal/model/vt/color.h"
#include "app/terminal/model/vt/terminal_types.h"
#include "ui/elements/paint_context.h"
#include "ui/fonts/properties.h"

namespace vorn::terminal::grid_renderer {

enum class CursorPaintShape { Block, Underline, Beam, HollowBlock, Hidden };

// The shape a program asked for.
CursorPaintShape paint_shape(CursorShape shape);

struct CursorPaint {
  size_t row = 0;
  size_t column = 0;
  CursorPaintShape shape = CursorPaintShape::Block;
  vuvodo::Vector2F origin;
  float padding_x = 0;
  Rgba color;
  vuvodo::fonts::Properties font;
};

// Draws the cursor at a grid point as one recorded rectangle (none when hidden).
void render_cursor(const GridRenderParams& params, const CursorPaint& cursor,
                   vuvodo::PaintContext& cx);

}  // namespace vorn::terminal::grid_renderer
