#pragma once

#include "ui/fonts/cache.h"

namespace vorn::terminal {

// How far below a row's top its text baseline lies, from the font's line gap and descent.
float text_baseline(vuvodo::fonts::Cache& fonts, vuvodo::fonts::FontId font, float font_size,
                    float cell_height, float line_height_ratio);

}  // namespace vorn::terminal
