#pragma once

#include <span>
#include <string_view>

#include "ui/text_layout/clip_direction.h"
#include "ui/text_layout/line.h"
#include "ui/text_layout/style_run.h"

namespace vuvodo::text_layout {

// The platform's text shaper. Safe to call from any thread.
class LayoutPlatform {
 public:
  virtual ~LayoutPlatform() = default;

  // One line; glyphs starting beyond `max_width` are cut off.
  virtual Line layout_line(std::string_view text, std::span<const StyleRun> runs, float font_size,
                           float line_height_ratio, float max_width,
                           ClipDirection clip_direction) = 0;
  // Wrapped at `max_width`; when the lines overflow `max_height` (NaN: no limit) the last one that
  // fits holds the rest of the text, cut and fading at its end.
  virtual TextFrame layout_text(std::string_view text, std::span<const StyleRun> runs,
                                float font_size, float line_height_ratio, float max_width,
                                float max_height) = 0;
};

}  // namespace vuvodo::text_layout
