#include "ui/elements/unclipped.h"

#include "ui/elements/paint_context.h"

namespace vuvodo {

namespace {

// Far past any window: the renderer cuts a layer's clip to the window.
constexpr float kUnclippedReach = 1e7f;

}  // namespace

void Unclipped::paint(Vector2F origin, PaintContext& cx, const AppContext& app) {
  cx.scene().start_layer(
      RectF{{-kUnclippedReach, -kUnclippedReach}, {kUnclippedReach, kUnclippedReach}});
  child().paint(origin, cx, app);
  cx.scene().stop_layer();
}

}  // namespace vuvodo
