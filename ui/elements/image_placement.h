#pragma once

#include "ui/common/geometry.h"

namespace vuvodo {

// The box's size in device pixels, each side rounded to the nearest integer, ties to even.
Vector2I device_pixel_size(Vector2F logical_size, float scale_factor);

// The device-pixel size a source kept at its own size is drawn at: scaled to fit inside (or,
// without `fit`, to fill) `target`, at least one pixel.
Vector2I scaled_source_size(Vector2I source, Vector2I target, bool fit);

// A rectangle of `drawn_pixels` device pixels centred in the box at `origin`.
RectF centered_bounds(Vector2F origin, Vector2F box_size, Vector2I drawn_pixels,
                      float scale_factor);

}  // namespace vuvodo
