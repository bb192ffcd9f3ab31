#include "app/settings/theme/vorn_theme.h"

#include <algorithm>

#include "base/contrast.h"

namespace vorn::theme {

uint8_t VornTheme::detail(uint8_t CustomDetails::*field, uint8_t fixed) const {
  const auto* custom = std::get_if<CustomDetails>(&details);
  return custom != nullptr ? custom->*field : fixed;
}

Fill VornTheme::snackbar_background_color() const { return background; }

Fill VornTheme::snackbar_hover_background_color() const {
  return background.blend(
      accent.with_opacity(detail(&CustomDetails::snackbar_background_opacity, 30)));
}

Fill VornTheme::snackbar_active_background_color() const {
  const float percent =
      static_cast<float>(detail(&CustomDetails::snackbar_active_background_opacity, 30));
  const auto alpha = static_cast<uint8_t>(std::clamp(percent / 100.0f * 255.0f, 0.0f, 255.0f));
  return background.blend(Fill::solid({0, 0, 0, alpha}));
}

Fill VornTheme::welcome_tips_completion_overlay() const {
  const Fill overlay =
      Fill::solid(scale_alpha(foreground, detail(&CustomDetails::overlay_opacity, 20)));
  return background.blend(overlay).with_opacity(
      detail(&CustomDetails::welcome_tips_completion_overlay_opacity, 90));
}

Fill VornTheme::button_click_opacity(const Fill& fill) const {
  return fill.blend(background.with_opacity(detail(&CustomDetails::button_click_opacity, 20)));
}

Fill VornTheme::text_color(const Fill& on, uint8_t percent) const {
  const base::ColorU chosen =
      base::pick_best_foreground_color(on.into_solid(), background.into_solid(), foreground);
  return Fill::solid(scale_alpha(chosen, percent));
}

Fill VornTheme::main_text_color(const Fill& on) const {
  return text_color(on, detail(&CustomDetails::main_text_opacity, 90));
}
Fill VornTheme::sub_text_color(const Fill& on) const {
  return text_color(on, detail(&CustomDetails::sub_text_opacity, 60));
}
Fill VornTheme::hint_text_color(const Fill& on) const {
  return text_color(on, detail(&CustomDetails::hint_text_opacity, 40));
}
Fill VornTheme::disabled_text_color(const Fill& on) const {
  return text_color(on, detail(&CustomDetails::disabled_text_opacity, 20));
}

}  // namespace vorn::theme
