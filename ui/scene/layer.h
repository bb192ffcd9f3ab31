#pragma once

#include <optional>
#include <vector>

#include "ui/scene/hit_test_tree.h"
#include "ui/scene/primitives.h"

namespace vuvodo {

// One layer of a scene; later layers are drawn over earlier ones.
struct Layer {
  // Everything drawn in the layer is clipped to it; none means unclipped.
  std::optional<RectF> clip_bounds;
  // The areas that rectangles, images and icons of this layer cover, for mouse coverage.
  HitTestTree hit_test_tree;
  std::vector<scene::Rect> rects;
  std::vector<scene::Image> images;
  std::vector<scene::Glyph> glyphs;
  std::vector<scene::Icon> icons;
  // Drawn like any other layer but never counts as covering.
  bool is_overlay = false;
};

}  // namespace vuvodo
