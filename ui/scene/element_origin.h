#pragma once

#include <cstdint>

#include "ui/common/geometry.h"

namespace vuvodo {

// Where an element was painted: its top-left corner in window coordinates and the scene layer
// that was active then (a larger index is painted later, on top).
struct ElementOrigin {
  Vector2F position;
  uint16_t z_index = 0;
  friend bool operator==(const ElementOrigin&, const ElementOrigin&) = default;
};

}  // namespace vuvodo
