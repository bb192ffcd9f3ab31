/*
 * Records where it is painted, then paints the child inside a layer cut down to the part still
 * visible.
 */
#include "ui/elements/clipped.h"

#include "base/fatal.h"
#include "ui/elements/paint_context.h"

namespace vuvodo {

void Clipped::paint(Vector2F origin, PaintContext& cx, const AppContext& app) {
  origin_ = ElementOrigin{origin, cx.z_index()};
  auto clip_size = size();
  if (!clip_size) {
    base::fatal("Clipped element should have a size at time of paint");
  }
  auto visible = cx.scene().visible_rect(*origin_, *clip_size);
  // Leaving before start_layer() keeps layers paired and leaves the child without an origin.
  if (!visible) {
    return;
  }
  cx.scene().start_layer(*visible);
  child().paint(origin, cx, app);
  cx.scene().stop_layer();
}

}  // namespace vuvodo
