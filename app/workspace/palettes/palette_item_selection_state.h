#pragma once

#include <cstddef>

#include "app/settings/theme/fill.h"
#include "app/settings/theme/vorn_theme.h"

namespace vorn::palette {

// The state of one palette row, which picks its background.
enum class PaletteItemSelectionState { Selected, Hovered, Unselected };

// The row's state: selected wins over hovered.
PaletteItemSelectionState row_state(size_t index, size_t selected_index, bool hovered);

// The full accent, the accent at the accent-overlay opacity, or the palette's own background.
theme::Fill background_color(PaletteItemSelectionState state, const theme::VornTheme& theme);

// The panel: the theme's background with its foreground laid over at the overlay opacity.
theme::Fill palette_background(const theme::VornTheme& theme);
// The panel's outline: the foreground at the outline opacity.
base::ColorU palette_border_color(const theme::VornTheme& theme);

}  // namespace vorn::palette
