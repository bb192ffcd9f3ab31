/*
 * Measures one character cell from the font, the width from a glyph's advance and the height from
 * the font-wide metrics. Both end at a minimum of 1, so code dividing by a cell size never meets
 * zero.
 */
#include "app/terminal/view/cell_dimensions.h"

#include <algorithm>
#include <cmath>

#include "app/terminal/view/view_log.h"

namespace vorn::terminal {

namespace {

float cell_width(vuvodo::fonts::Cache& fonts, vuvodo::fonts::FontId font, float font_size) {
  // Without fallback, so the width can't come from a different font than the one measured.
  const auto m = fonts.glyph_for_char(font, U'm', /*use_fallback=*/false);
  // Settings refuse a terminal font without an 'm'; one that slips through still gets a cell.
  if (!m) {
    view_log().error("monospace font has no 'm' glyph computing cell dimensions");
    return 1.0f;
  }
  const auto advance = fonts.glyph_advance(font, m->glyph_id, font_size);
  if (!advance) {
    view_log().error("could not obtain advance for m glyph computing cell dimensions: {}",
                     advance.error().message());
    return 1.0f;
  }
  // An advance of 7.4 gives 7, and 0.3 gives 1 instead of 0.
  return std::max(std::round(advance->x), 1.0f);
}

float cell_height(vuvodo::fonts::Cache& fonts, vuvodo::fonts::FontId font, float font_size,
                  float line_height_ratio) {
  const vuvodo::fonts::FontMetrics metrics = fonts.metrics(font);
  const float scale = font_size / static_cast<float>(metrics.units_per_em);
  const float ascent = metrics.ascent * scale;
  const float descent = metrics.descent * scale;
  const float line_gap = metrics.line_gap * scale;
  // Descent is subtracted because it is negative below the baseline. With ascent 800, descent
  // -200, no gap, 1000 units and size 12.5, a ratio of 1.2 gives 12.5, rounded up to 13.
  return std::max(std::ceil((line_height_ratio / 1.2f) * (ascent - descent + line_gap)), 1.0f);
}

}  // namespace

vuvodo::Vector2F cell_dimensions(vuvodo::fonts::Cache& fonts, vuvodo::fonts::FontId font,
                                 float font_size, float line_height_ratio) {
  return {cell_width(fonts, font, font_size),
          cell_height(fonts, font, font_size, line_height_ratio)};
}

}  // namespace vorn::terminal
