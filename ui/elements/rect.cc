/*
 * Paints the rectangle at the size stored by layout, so layout has to come first.
 */
#include "ui/elements/rect.h"

#include "ui/elements/paint_context.h"

namespace vuvodo {

void Rect::paint(Vector2F origin, PaintContext& cx, const AppContext& /*app*/) {
  record_origin(origin, cx);
  Vector2F size = size_at_paint("rect size should exist at paint time");
  // The scene returns its own entry by reference, so the styles are written straight into it.
  scene::Rect& rect = cx.scene().draw_rect(RectF::from_origin_and_size(origin, size));
  rect.background = background_;
  rect.border = border_;
  rect.corner_radius = corner_radius_;
  rect.drop_shadow = drop_shadow_;
}

}  // namespace vuvodo
