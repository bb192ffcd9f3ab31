/*
 * Records the child's rectangle in the stack context under its key, then paints the child at the
 * same origin. Layout must have given the child a size.
 */
#include "ui/elements/save_position.h"

#include "base/fatal.h"
#include "ui/elements/paint_context.h"

namespace vuvodo {

void SavePosition::paint(Vector2F origin, PaintContext& cx, const AppContext& app) {
  auto size = child().size();
  if (!size) {
    base::fatal("size must be set before paint");
  }
  cx.stack_context().cache_position(position_id_, RectF::from_origin_and_size(origin, *size));
  child().paint(origin, cx, app);
}

}  // namespace vuvodo
