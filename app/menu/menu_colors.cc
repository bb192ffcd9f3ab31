/*
 * Derives menu highlight and text colours from the theme, choosing text colours against the
 * surface they are drawn on.
 */
#include "app/menu/menu_colors.h"

#include <algorithm>

#include "app/theme/widget_colors.h"

namespace vorn::menu {

using theme::CustomDetails;
using theme::Fill;

Fill highlight_fill(const theme::VornTheme& theme, bool accent_highlight) {
  if (accent_highlight) {
    return theme.accent.blend(Fill::solid(theme::scale_alpha(
        theme.foreground, theme::detail_opacity(theme, &CustomDetails::accent_button_opacity, 0))));
  }
  const float percent =
      static_cast<float>(theme::detail_opacity(theme, &CustomDetails::button_click_opacity, 20));
  // Turns a percentage into an alpha byte: 20 becomes 51. Clamping comes first because converting
  // an out-of-range float to uint8_t is undefined.
  const auto alpha = static_cast<uint8_t>(std::clamp(percent / 100.0f * 255.0f, 0.0f, 255.0f));
  return Fill::solid({0, 0, 0, alpha});
}

Fill label_color(const theme::VornTheme& theme, bool disabled, bool highlighted) {
  const Fill surface = theme::overlay_surface(theme);
  // Disabled is tested first, so a disabled label looks the same whether highlighted or not.
  if (disabled) {
    return theme.disabled_text_color(surface);
  }
  return theme.main_text_color(highlighted ? theme.accent : surface);
}

Fill muted_color(const theme::VornTheme& theme) {
  return theme.disabled_text_color(theme::overlay_surface(theme));
}

}  // namespace vorn::menu
