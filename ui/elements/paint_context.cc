/*
 * Paints an embedded view by borrowing its tree from the window's rendered views through
 * `lend_tree`.
 */
#include "ui/elements/paint_context.h"

#include "ui/elements/lend_tree.h"

namespace vuvodo {

void PaintContext::paint(EntityId view_id, Vector2F origin, const AppContext& app) {
  lend_tree(rendered_views_, view_id, [&](Element& tree) { tree.paint(origin, *this, app); });
}

}  // namespace vuvodo
