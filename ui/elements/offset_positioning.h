#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <utility>

#include "ui/common/geometry.h"

namespace vuvodo {

enum class XAxisAnchor : uint8_t { Left, Right, Middle };
enum class YAxisAnchor : uint8_t { Top, Bottom, Middle };
enum class ChildAnchor : uint8_t {
  TopLeft,
  TopRight,
  TopMiddle,
  BottomLeft,
  BottomRight,
  BottomMiddle
};

// Where a positioned stack child goes along one axis: `child_anchor` of the child is put on
// `anchor` of the reference rectangle, then moved by `offset`.
template <typename Anchor>
struct PositioningAxis {
  // The key of a saved position; none refers to the stack's own rectangle.
  std::optional<std::string> saved_position_id;
  float offset = 0;
  // Keeps the child before the stack's far edge and after the window's near edge, the far edge
  // winning, and then inside the window, its near edge winning.
  bool bounded = false;
  Anchor anchor{};
  Anchor child_anchor{};
  // Where the child would start before the window's near edge (left or top), it goes on the
  // other side of the reference instead, both anchors swapped and the offset turned round; so it
  // does where it would end past the far edge and fits on the other side. What still lies
  // outside the window is then moved in, the near edge winning.
  bool flips = false;
};

struct OffsetPositioning {
  PositioningAxis<XAxisAnchor> x;
  PositioningAxis<YAxisAnchor> y;

  // Relative to the top-left corner of the rectangle saved under `key`.
  static OffsetPositioning offset_from_top_left_of_stack_child(const std::string& key,
                                                               Vector2F offset, bool bounded,
                                                               ChildAnchor child_anchor);
  // Relative to the bottom-left corner of the rectangle saved under `key`.
  static OffsetPositioning offset_from_bottom_left_of_stack_child(const std::string& key,
                                                                  Vector2F offset, bool bounded,
                                                                  ChildAnchor child_anchor);

  // A menu or popup hung from its reference: it opens on the other side where it has no room,
  // and is seen whole in the window.
  OffsetPositioning flipping() && {
    x.flips = true;
    y.flips = true;
    return std::move(*this);
  }
};

}  // namespace vuvodo
