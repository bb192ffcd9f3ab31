/*
 * Chooses theme fills for menu entries, asking for text colours against the surface the text will
 * lie on.
 */
#include "app/widgets/menu/menu_colors.h"

#include <algorithm>

namespace vorn::menu {

using theme::CustomDetails;
using theme::Fill;

Fill highlight_fill(const theme::VornTheme& theme, bool accent_highlight) {
  if (accent_highlight) {
    return theme.accent.blend(Fill::solid(theme::scale_alpha(
        theme.foreground, theme.detail(&CustomDetails::accent_button_opacity, 0))));
  }
  // A percentage: 20 gives 20 / 100 * 255 = alpha 51. The clamp matters because converting a float
  // outside uint8_t's range is undefined.
  const float percent = static_cast<float>(theme.detail(&CustomDetails::button_click_opacity, 20));
  const auto alpha = static_cast<uint8_t>(std::clamp(percent / 100.0f * 255.0f, 0.0f, 255.0f));
  return Fill::solid({0, 0, 0, alpha});
}

Fill label_color(const ui_builder::UiBuilder& builder, bool disabled, bool highlighted) {
  const theme::VornTheme& theme = builder.theme;
  // Tested before the highlight, so a hovered disabled entry keeps its disabled text, matching
  // render_fields, which gives it no highlight background.
  if (disabled) {
    return theme.disabled_text_color(builder.overlay_background());
  }
  return theme.main_text_color(highlighted ? theme.accent : builder.overlay_background());
}

Fill muted_color(const ui_builder::UiBuilder& builder) {
  return builder.theme.disabled_text_color(builder.overlay_background());
}

}  // namespace vorn::menu
