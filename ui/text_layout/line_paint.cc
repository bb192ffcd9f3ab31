// Line::paint: a laid-out line into a scene.

#include <algorithm>
#include <cmath>
#include <optional>

#include "ui/scene/scene.h"
#include "ui/text_layout/line.h"

namespace vuvodo::text_layout {

namespace {

constexpr float kFadeWidth = 25;

std::optional<scene::HorizontalFade> fade_of(const Line& line, Vector2F origin) {
  if (!line.clip_direction) {
    return std::nullopt;
  }
  if (*line.clip_direction == ClipDirection::End) {
    float end = origin.x + line.width;
    return scene::HorizontalFade{std::max(end - kFadeWidth, 0.0f), end};
  }
  // A line narrower than the fade width fades over its whole width.
  return scene::HorizontalFade{origin.x + std::min(line.width, kFadeWidth), origin.x};
}

}  // namespace

void Line::paint(Vector2F origin, base::ColorU color, Scene& scene) const {
  const Line& line = *this;
  auto fade = fade_of(line, origin);
  // At size 13 and ratio 1.2 the box is 15.6 high, and the baseline offset 12.48 rounds to 12.
  float line_height = line.font_size * line.line_height_ratio;
  // The baseline sits at 80 % of the line box whatever the font's own ascent.
  Vector2F baseline = origin + Vector2F{0, std::round(0.8f * line_height)};
  for (const Run& run : line.runs) {
    base::ColorU run_color = run.style.foreground.value_or(color);
    for (const Glyph& glyph : run.glyphs) {
      scene.draw_glyph(baseline + glyph.position, glyph.id, run.font_id, run_color, line.font_size)
          .fade = fade;
    }
    // The rectangle starts at the first glyph, so a run without glyphs has no place to put one.
    if (run.style.background && !run.glyphs.empty()) {
      scene
          .draw_rect(RectF::from_origin_and_size(origin + run.glyphs.front().position,
                                                 {run.width, line_height}))
          .background = Fill::solid(*run.style.background);
    }
  }
}

}  // namespace vuvodo::text_layout
