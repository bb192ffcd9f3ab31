#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "ui/common/geometry.h"

namespace vuvodo {

// A decoded picture: RGBA8 pixels row by row from the top. Shared and never changed once made.
struct Bitmap {
  Vector2I size;
  std::vector<uint8_t> rgba;
};

using SharedBitmap = std::shared_ptr<const Bitmap>;

}  // namespace vuvodo
