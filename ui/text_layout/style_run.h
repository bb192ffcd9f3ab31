#pragma once

#include <cstddef>

#include "ui/fonts/font_id.h"
#include "ui/text_layout/text_style.h"

namespace vuvodo::text_layout {

struct StyleAndFont {
  fonts::FontId font_id{};
  TextStyle style;
  friend bool operator==(const StyleAndFont&, const StyleAndFont&) = default;
};

// A stretch of text in one font and style: characters (Unicode scalar values) from `start` up
// to, not including, `end`. The runs of one text ascend and do not overlap.
struct StyleRun {
  std::size_t start = 0;
  std::size_t end = 0;
  StyleAndFont style;
  friend bool operator==(const StyleRun&, const StyleRun&) = default;
};

}  // namespace vuvodo::text_layout
