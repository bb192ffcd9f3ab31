/*
 * Places and draws the cursor over one grid cell. The cursor's row and column give the cell, the
 * font's baseline sets where the box sits within it, and the shape decides whether a filled box, a
 * thin bar or an outline goes there. The box height follows the font size rather than the cell
 * height, so extra line spacing does not stretch it.
 */
#include "app/terminal/elements/cursor_renderer.h"

#include <algorithm>

#include "app/terminal/elements/grid_renderer.h"
#include "app/terminal/elements/text_baseline.h"

namespace vorn::terminal::grid_renderer {
namespace {

constexpr float kCursorHeightFactor = 1.2f;
// Share of the cursor's height above the baseline.
constexpr float kCursorRise = 0.8f;

}  // namespace

CursorPaintShape paint_shape(CursorShape shape) {
  switch (shape) {
    case CursorShape::Underline:
      return CursorPaintShape::Underline;
    case CursorShape::Beam:
      return CursorPaintShape::Beam;
    case CursorShape::Block:
      break;
  }
  return CursorPaintShape::Block;
}

void render_cursor(const GridRenderParams& params, const CursorPaint& cursor,
                   vuvodo::PaintContext& cx) {
  // Returns before the font lookup, so a hidden cursor does no work; the Hidden case below only
  // keeps the switch complete.
  if (cursor.shape == CursorPaintShape::Hidden) return;
  const float cell_w = params.cell_size.x;
  const float cell_h = params.cell_size.y;
  const vuvodo::Vector2F p{
      cursor.origin.x + cursor.padding_x + static_cast<float>(cursor.column) * cell_w,
      cursor.origin.y + static_cast<float>(cursor.row) * cell_h};
  vuvodo::fonts::Cache& fonts = cx.font_cache();
  const float baseline = text_baseline(fonts, fonts.select_font(params.font_family, cursor.font),
                                       params.font_size, cell_h, params.line_height_ratio);
  const float h = kCursorHeightFactor * params.font_size;
  // At font size 10 the box is 12 high and starts 9.6 above the baseline: a baseline at 12 puts
  // its top 2.4 below the row's top, and one at 9 is clamped to the row's top.
  const float box_top = p.y + std::max(0.0f, baseline - kCursorRise * h);
  const float s = decoration_thickness(cell_w);
  const auto fill = vuvodo::Fill::solid(cursor.color);
  vuvodo::Scene& scene = cx.scene();
  using vuvodo::RectF;
  switch (cursor.shape) {
    case CursorPaintShape::Block:
      scene.draw_rect(RectF::from_origin_and_size({p.x, box_top}, {cell_w, h})).background = fill;
      break;
    // Sits on the bottom edge of the cell, not of the font-sized box.
    case CursorPaintShape::Underline:
      scene.draw_rect(RectF::from_origin_and_size({p.x, p.y + cell_h - s}, {cell_w, s}))
          .background = fill;
      break;
    case CursorPaintShape::Beam:
      scene.draw_rect(RectF::from_origin_and_size({p.x, box_top}, {s, h})).background = fill;
      break;
    case CursorPaintShape::HollowBlock:
      scene.draw_rect(RectF::from_origin_and_size({p.x, box_top}, {cell_w, h})).border =
          vuvodo::Border::all(s, fill);
      break;
    case CursorPaintShape::Hidden:
      break;
  }
}

}  // namespace vorn::terminal::grid_renderer
