/*
 * Decides which state a palette row is in and derives the row, panel and outline colours from the
 * theme. Each opacity comes from the theme's details, with the constants below passed as
 * fallbacks.
 */
#include "app/workspace/palettes/palette_item_selection_state.h"

#include "app/settings/theme/details.h"

namespace vorn::palette {
namespace {

// Percentages that scale the alpha a colour already has: 30 turns an alpha of 250 into 75. A
// custom theme that sets 0 gets 0, not these values.
constexpr uint8_t kOverlayOpacity = 20;
constexpr uint8_t kOutlineOpacity = 12;
constexpr uint8_t kAccentOverlayOpacity = 30;

}  // namespace

PaletteItemSelectionState row_state(size_t index, size_t selected_index, bool hovered) {
  if (index == selected_index) return PaletteItemSelectionState::Selected;
  return hovered ? PaletteItemSelectionState::Hovered : PaletteItemSelectionState::Unselected;
}

theme::Fill background_color(PaletteItemSelectionState state, const theme::VornTheme& theme) {
  switch (state) {
    case PaletteItemSelectionState::Selected:
      return theme.accent;
    case PaletteItemSelectionState::Hovered:
      return theme.accent.with_opacity(
          theme.detail(&theme::CustomDetails::accent_overlay_opacity, kAccentOverlayOpacity));
    case PaletteItemSelectionState::Unselected:
      // An unselected row resolves to the same fill as the panel, so the two cannot drift apart.
      break;
  }
  return palette_background(theme);
}

theme::Fill palette_background(const theme::VornTheme& theme) {
  return theme.background.blend(theme::Fill::solid(theme::scale_alpha(
      theme.foreground, theme.detail(&theme::CustomDetails::overlay_opacity, kOverlayOpacity))));
}

base::ColorU palette_border_color(const theme::VornTheme& theme) {
  return theme::scale_alpha(theme.foreground,
                            theme.detail(&theme::CustomDetails::outline_opacity, kOutlineOpacity));
}

}  // namespace vorn::palette
