/*
 * Derives the bar's colours from the theme on each call and keeps no state, so a changed theme is
 * picked up at the next render.
 */
#include "app/workspace/tab_bar_colors.h"

#include <cstddef>

namespace vorn::workspace {
namespace {

// Applies only when the theme sets no block-selection opacity of its own.
constexpr uint8_t kDefaultBlockSelectionOpacity = 10;
constexpr uint8_t kPillBorderWhitePercent = 20;

}  // namespace

TabBarColors TabBarColors::of(const ui_builder::UiBuilder& builder) {
  const theme::VornTheme& theme = builder.theme;
  const theme::Fill surface = builder.overlay_background();
  // White at a fifth of its alpha lightens the accent when blended with it instead of covering it.
  const theme::Fill white =
      theme::Fill::solid(theme::scale_alpha({255, 255, 255, 255}, kPillBorderWhitePercent));
  return {
      .surface = surface,
      .line = surface,
      .pill_border = theme::Fill::solid(theme.accent.blend(white).into_solid()),
      .accent_highlight = theme.accent.with_opacity(theme.detail(
          &theme::CustomDetails::block_selection_opacity, kDefaultBlockSelectionOpacity)),
  };
}

base::ColorU tab_color(const theme::VornTheme& theme, theme::AnsiColorIdentifier color) {
  // The enum value is the index, so the identifiers must be numbered in the order in which
  // `in_order()` lists the colours.
  const theme::Rgb rgb = theme.terminal_colors.normal.in_order()[static_cast<std::size_t>(color)];
  return {rgb.r, rgb.g, rgb.b, 255};
}

}  // namespace vorn::workspace
