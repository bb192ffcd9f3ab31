#pragma once

#include <cstddef>
#include <functional>

#include "app/settings/theme/vorn_theme.h"
#include "app/workspace/palettes/palette_item_selection_state.h"
#include "ui/elements/element.h"
#include "ui/elements/mouse_state.h"

namespace vorn::palette {

using RowBuilder = std::function<vuvodo::ElementBox(PaletteItemSelectionState)>;

// Row `index` of a child's list: a hoverable over `mouse_state` when the row has one (hovered
// rows then draw as such), else a plain row; a click chooses the row through the palette.
vuvodo::ElementBox palette_row(size_t index, size_t selected_index,
                               const vuvodo::MouseStateHandle* mouse_state,
                               const RowBuilder& build);

// A row's box on its state's background; an unselected row keeps the panel's own.
vuvodo::ElementBox with_row_background(vuvodo::ElementBox row, PaletteItemSelectionState state,
                                       const theme::VornTheme& theme);

}  // namespace vorn::palette
