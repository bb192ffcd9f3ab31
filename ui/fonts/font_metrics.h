#pragma once

#include <cstdint>

#include "ui/common/geometry.h"

namespace vuvodo::fonts {

// A font's vertical metrics in font units; y grows upward, so `descent` is negative.
struct FontMetrics {
  uint32_t units_per_em = 0;
  float ascent = 0;
  float descent = 0;
  float line_gap = 0;
  float underline_position = 0;
  float underline_thickness = 0;
  float cap_height = 0;
  float x_height = 0;
  RectF bounding_box;
  friend bool operator==(const FontMetrics&, const FontMetrics&) = default;
};

}  // namespace vuvodo::fonts
