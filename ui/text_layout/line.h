#pragma once

#include <cstddef>
#include <optional>
#include <vector>

#include "ui/common/geometry.h"
#include "ui/fonts/font_id.h"
#include "ui/text_layout/clip_direction.h"
#include "ui/text_layout/text_style.h"

namespace vuvodo::text_layout {

struct Glyph {
  // Points, relative to the line origin on the baseline; y grows downward.
  Vector2F position;
  // The first character the glyph stands for, counted from the start of the whole text.
  std::size_t index = 0;
  fonts::GlyphId id = 0;
  friend bool operator==(const Glyph&, const Glyph&) = default;
};

// Glyphs of one font and style, in visual order.
struct Run {
  fonts::FontId font_id{};
  std::vector<Glyph> glyphs;
  // The typographic width of the whole run.
  float width = 0;
  TextStyle style;
  friend bool operator==(const Run&, const Run&) = default;
};

struct Line {
  std::vector<Run> runs;
  // The index of the last glyph plus 1; for a line without glyphs its starting character
  // plus 1.
  std::size_t char_end = 0;
  // The typographic width, or, for a cut line, the x of the first glyph that did not fit.
  float width = 0;
  // Ascent + descent + leading of the fonts on the line.
  float height = 0;
  float font_size = 0;
  float line_height_ratio = 0;
  // Present only when the line was cut at its width limit.
  std::optional<ClipDirection> clip_direction;
  friend bool operator==(const Line&, const Line&) = default;
};

struct TextFrame {
  std::vector<Line> lines;
  // The widest line; 0 without lines.
  float width = 0;
  friend bool operator==(const TextFrame&, const TextFrame&) = default;
};

}  // namespace vuvodo::text_layout
