#pragma once

#include "ui/common/geometry.h"
#include "ui/fonts/cache.h"

namespace vorn::terminal {

// The size of one terminal character cell in logical pixels (x the width, y the height): the
// width of the font's own 'm' rounded to whole pixels, the height its line height scaled by
// `line_height_ratio` / 1.2 and rounded up; neither below 1.
vuvodo::Vector2F cell_dimensions(vuvodo::fonts::Cache& fonts, vuvodo::fonts::FontId font,
                                 float font_size, float line_height_ratio);

}  // namespace vorn::terminal
