/*
 * Converts between logical units and device pixels, so that an image can be requested, scaled and
 * centred in its box.
 */
#include "ui/elements/image_placement.h"

#include <algorithm>
#include <cmath>

namespace vuvodo {

Vector2I device_pixel_size(Vector2F logical_size, float scale_factor) {
  auto side = [scale_factor](float length) {
    return static_cast<int32_t>(std::nearbyint(length * scale_factor));
  };
  return {side(logical_size.x), side(logical_size.y)};
}

Vector2I scaled_source_size(Vector2I source, Vector2I target, bool fit) {
  float rw = static_cast<float>(target.x) / static_cast<float>(source.x);
  float rh = static_cast<float>(target.y) / static_cast<float>(source.y);
  // A ratio is NaN for 0/0. Only rw needs the check, because std::min and std::max return their
  // first argument when the second is NaN.
  float factor = std::isnan(rw) ? rh : (fit ? std::min(rw, rh) : std::max(rw, rh));
  auto side = [factor](int32_t length) {
    float scaled = std::round(static_cast<float>(length) * factor);
    // A zero length times an infinite factor is NaN, which becomes 1. The upper bound keeps the
    // cast within int32_t.
    return std::isnan(scaled) ? 1 : static_cast<int32_t>(std::clamp(scaled, 1.0f, 1.0e9f));
  };
  return {side(source.x), side(source.y)};
}

RectF centered_bounds(Vector2F origin, Vector2F box_size, Vector2I drawn_pixels,
                      float scale_factor) {
  Vector2F drawn{static_cast<float>(drawn_pixels.x) / scale_factor,
                 static_cast<float>(drawn_pixels.y) / scale_factor};
  return RectF::from_origin_and_size(origin + (box_size - drawn) * 0.5f, drawn);
}

}  // namespace vuvodo
