/*
 * Turns successive mouse positions into resize steps for the root branch; a lone pane has no
 * branch, so then only the position is updated.
 */
#include "app/workspace/pane_group/divider_drag.h"

namespace vorn::pane_group {

void drag_border_to(DraggedBorder& border, vuvodo::Vector2F mouse, PaneNode& root,
                    PanePositions positions) {
  if (PaneBranch* branch = root.branch()) {
    const vuvodo::Vector2F moved = mouse - border.previous_mouse_location;
    branch->adjust_pane_size(border.border_id, positions,
                             border.direction == Axis::Horizontal ? moved.x : moved.y);
  }
  border.previous_mouse_location = mouse;
}

}  // namespace vorn::pane_group
