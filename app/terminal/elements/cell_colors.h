#pragma once

#include <cstdint>

#include "app/terminal/model/session/palette.h"
#include "app/terminal/model/vt/color.h"

namespace vorn::terminal::grid_renderer {

// Backgrounds of find matches and the colour of link text and underlines.
inline constexpr Rgba MATCH_COLOR{0xFF, 0xFE, 0x3D, 0xFF};
inline constexpr Rgba FOCUSED_MATCH_COLOR{0xEE, 0x92, 0x3B, 0xFF};
inline constexpr Rgba URL_COLOR{0x67, 0xAB, 0xFA, 0xFF};

// A cell's text colour before inversion and highlights. Only dim changes a colour: bold picks
// the bold font and never brightens.
Rgba compute_fg_rgb(const Palette& colors, const PaletteOverrides& overrides, const Color& fg,
                    uint16_t flags);

// A colour as it stands, without the dim rules (backgrounds).
Rgba resolve_color(const Palette& colors, const PaletteOverrides& overrides, const Color& color);

}  // namespace vorn::terminal::grid_renderer
