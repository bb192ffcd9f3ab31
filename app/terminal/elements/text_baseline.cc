/*
 * Converts font units to pixels and measures the baseline from the cell's bottom edge, offset by
 * line gap and descent.
 */
#include "app/terminal/elements/text_baseline.h"

#include <algorithm>
#include <cmath>

namespace vorn::terminal {
namespace {

// Taller lines than this ratio keep the descent as it is.
constexpr float kLineHeightReference = 1.2f;

}  // namespace

float text_baseline(vuvodo::fonts::Cache& fonts, vuvodo::fonts::FontId font, float font_size,
                    float cell_height, float line_height_ratio) {
  const vuvodo::fonts::FontMetrics metrics = fonts.metrics(font);
  // Avoids dividing by zero below; the baseline then sits at the cell's bottom.
  if (metrics.units_per_em == 0) return cell_height;
  const float scale = font_size / static_cast<float>(metrics.units_per_em);
  const float line_gap_px = std::floor(scale * metrics.line_gap);
  const float descent_px = std::floor(scale * metrics.descent);
  // A ratio of 0.9 applies 0.75 of the descent; from 1.2 up, all of it.
  return cell_height - line_gap_px +
         std::min(line_height_ratio / kLineHeightReference, 1.0f) * descent_px;
}

}  // namespace vorn::terminal
