/*
 * Builds positionings that hang a stack child from the left edge of a saved rectangle, at its top
 * or its bottom. The child's single corner or middle anchor is split into one anchor per axis, and
 * both axes refer to the same key.
 */
#include "ui/elements/offset_positioning.h"

namespace vuvodo {

namespace {

XAxisAnchor x_of(ChildAnchor anchor) {
  switch (anchor) {
    case ChildAnchor::TopRight:
    case ChildAnchor::BottomRight:
      return XAxisAnchor::Right;
    case ChildAnchor::TopMiddle:
    case ChildAnchor::BottomMiddle:
      return XAxisAnchor::Middle;
    default:
      return XAxisAnchor::Left;
  }
}

YAxisAnchor y_of(ChildAnchor anchor) {
  // Relies on the declaration order of `ChildAnchor`: the bottom anchors must stay together after
  // the top ones, or a top anchor would be read as a bottom one.
  return anchor >= ChildAnchor::BottomLeft ? YAxisAnchor::Bottom : YAxisAnchor::Top;
}

OffsetPositioning from_stack_child(const std::string& key, Vector2F offset, bool bounded,
                                   YAxisAnchor y_anchor, ChildAnchor child_anchor) {
  // `flips` is not listed and so stays false; a caller turns it on with `flipping()`.
  return {{key, offset.x, bounded, XAxisAnchor::Left, x_of(child_anchor)},
          {key, offset.y, bounded, y_anchor, y_of(child_anchor)}};
}

}  // namespace

OffsetPositioning OffsetPositioning::offset_from_top_left_of_stack_child(const std::string& key,
                                                                         Vector2F offset,
                                                                         bool bounded,
                                                                         ChildAnchor child_anchor) {
  return from_stack_child(key, offset, bounded, YAxisAnchor::Top, child_anchor);
}

OffsetPositioning OffsetPositioning::offset_from_bottom_left_of_stack_child(
    const std::string& key, Vector2F offset, bool bounded, ChildAnchor child_anchor) {
  return from_stack_child(key, offset, bounded, YAxisAnchor::Bottom, child_anchor);
}

}  // namespace vuvodo
