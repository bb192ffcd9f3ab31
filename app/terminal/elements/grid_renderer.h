#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <span>

#include "app/terminal/elements/glyph_cache.h"
#include "app/terminal/model/grid/grid.h"
#include "app/terminal/model/grid/selection.h"
#include "app/terminal/model/session/palette.h"
#include "ui/common/geometry.h"
#include "ui/elements/paint_context.h"
#include "ui/fonts/properties.h"

namespace vorn::terminal::grid_renderer {

// Find matches in the painted grid's rows, bottommost first, and the index of the focused one.
struct GridMatches {
  std::span<const PointRange> matches;
  std::optional<size_t> focused_match;
};

// The link under the pointer and the link whose tooltip is shown.
struct GridLinks {
  std::optional<PointRange> highlighted_link;
  std::optional<PointRange> tooltip_link;
};

// One call of the cell painter: rows [start_row, end_row) of a grid.
struct GridPaint {
  AbsoluteRow start_row;
  AbsoluteRow end_row;
  const Palette& colors;
  const PaletteOverrides& overrides;
  vuvodo::fonts::Properties font;  // the base style and weight
  vuvodo::fonts::FamilyId font_family{};
  float font_size = 13;
  float line_height_ratio = 1.2f;
  float padding_x = 0;
  vuvodo::Vector2F cell_size;
  // The top-left corner of row 0, column 0, before the horizontal padding.
  vuvodo::Vector2F origin;
  uint8_t text_alpha = 255;
  GridLinks links;
  GridMatches matches;
  bool enforce_minimum_contrast = false;
};

// Where the tooltip of a link is placed: the rectangle of the link's first painted cell.
inline constexpr const char* kFirstCellInLinkPosition = "terminal_view:first_cell_in_link";

// Paints cell backgrounds as runs, one glyph per character and the decorations.
void render_grid(const Grid& grid, const GridPaint& paint, GlyphCache& glyphs,
                 vuvodo::PaintContext& cx);

// Thickness of underlines, strikeouts and cursor strokes for a cell `width` wide.
float decoration_thickness(float width);

}  // namespace vorn::terminal::grid_renderer
