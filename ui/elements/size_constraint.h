#pragma once

#include <limits>

#include "ui/common/geometry.h"

namespace vuvodo {

// A `max` component with no bound.
inline constexpr float kUnbounded = std::numeric_limits<float>::infinity();

// What layout offers an element: a component of `max` may be `kUnbounded` (that axis is
// unbounded); `min` is normally finite and not above `max`, which nothing enforces.
struct SizeConstraint {
  Vector2F min;
  Vector2F max;
  friend bool operator==(const SizeConstraint&, const SizeConstraint&) = default;

  static SizeConstraint strict(Vector2F size) { return {size, size}; }
};

}  // namespace vuvodo
