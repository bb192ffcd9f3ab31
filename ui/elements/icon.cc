/*
 * Takes all the room the constraint allows, then at paint asks the asset cache for a bitmap of
 * that size in device pixels and draws it centred. Layout must run first, because paint reads the
 * stored size.
 */
#include "ui/elements/icon.h"

#include "ui/elements/image_failure_log.h"
#include "ui/elements/image_placement.h"
#include "ui/elements/paint_context.h"

namespace vuvodo {

Vector2F Icon::layout(SizeConstraint constraint, LayoutContext& /*cx*/, const AppContext& /*app*/) {
  return store_size(constraint.max);
}

void Icon::paint(Vector2F origin, PaintContext& cx, const AppContext& /*app*/) {
  Vector2F size = size_at_paint("Icon element should have a size at time of paint");
  float scale = cx.scene().scale_factor();
  auto bitmap = cx.asset_cache().image(path_, device_pixel_size(size, scale), /*fit=*/true,
                                       /*keep_source_size=*/false);
  if (!bitmap) {
    log_image_failure(bitmap.error());
    return;
  }
  record_origin(origin, cx);
  // The bitmap's size is in device pixels, so the scale turns it back into logical units: 32
  // pixels at scale 2 span 16.
  cx.scene().draw_icon(centered_bounds(origin, size, (*bitmap)->size, scale), *bitmap, opacity_,
                       color_);
}

}  // namespace vuvodo
