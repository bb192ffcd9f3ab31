/*
 * Sizes itself to the space offered and shares out what the child leaves free according to the
 * alignment. layout() must run before paint(), which needs both sizes and stops the program
 * without them.
 */
#include "ui/elements/align.h"

#include <algorithm>
#include <cmath>

#include "base/fatal.h"

namespace vuvodo {

Vector2F Align::layout(SizeConstraint constraint, LayoutContext& cx, const AppContext& app) {
  // The minimum is dropped for the child, so it may be smaller than the space and leave something
  // to align in.
  Vector2F child_size = child().layout({{0, 0}, constraint.max}, cx, app);
  auto axis = [](float max, float min, float child) {
    if (std::isfinite(max)) {
      return max;
    }
    return std::isnan(child) ? min : std::max(min, child);
  };
  size_ = Vector2F{axis(constraint.max.x, constraint.min.x, child_size.x),
                   axis(constraint.max.y, constraint.min.y, child_size.y)};
  return *size_;
}

void Align::paint(Vector2F origin, PaintContext& cx, const AppContext& app) {
  auto child_size = child().size();
  if (!child_size || !size_) {
    base::fatal("align size should exist at paint time");
  }
  Vector2F free = *size_ - *child_size;
  // Alignment -1 to 1 becomes a share of 0 to 1. A 20-wide child in 100 leaves 80 free, so 0.5
  // puts it at 0.75 * 80 = 60. An oversized child makes the free space negative and moves its
  // start outside.
  Vector2F child_origin{origin.x + (1 + alignment_.x) / 2 * free.x,
                        origin.y + (1 + alignment_.y) / 2 * free.y};
  if (start_kept_in_the_window_) {
    child_origin = {std::max(child_origin.x, 0.0f), std::max(child_origin.y, 0.0f)};
  }
  child().paint(child_origin, cx, app);
}

}  // namespace vuvodo
