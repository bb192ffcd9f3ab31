#pragma once

#include "ui/common/geometry.h"

namespace vuvodo {

// What layout offers an element: a component of `max` may be +infinity (that axis is
// unbounded); `min` is normally finite and not above `max`, which nothing enforces.
struct SizeConstraint {
  Vector2F min;
  Vector2F max;
  friend bool operator==(const SizeConstraint&, const SizeConstraint&) = default;

  static SizeConstraint strict(Vector2F size) { return {size, size}; }
};

}  // namespace vuvodo
