#pragma once

#include "app/workspace/pane_group/pane_tree.h"

namespace vorn::pane_group {

// The divider being dragged with the mouse, from the press on it to the release.
struct DraggedBorder {
  vuvodo::EntityId border_id;
  // The axis of the divider's branch: the one it moves along.
  Axis direction = Axis::Horizontal;
  vuvodo::Vector2F previous_mouse_location;
  friend bool operator==(const DraggedBorder&, const DraggedBorder&) = default;
};

// Moves the dragged divider by how far the mouse went along its axis since the last position,
// then remembers `mouse` as that position. Each step is checked against the minimum extent on
// its own, so a step that would squeeze a pane is dropped and the next starts from here.
void drag_border_to(DraggedBorder& border, vuvodo::Vector2F mouse, PaneNode& root,
                    PanePositions positions);

}  // namespace vorn::pane_group
