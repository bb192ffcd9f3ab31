/*
 * Keeps the derived parts of the settings in step with their sources. The UI builder is rebuilt
 * from the theme, UI font and line height whenever a theme or line height setter runs, and the
 * spacing metrics are recomputed when the line height or spacing mode changes. Code that assigns
 * theme or line_height_ratio directly leaves those derived values stale.
 */
#include "app/settings/settings.h"

#include <algorithm>

namespace vorn::settings {

SpacingMetrics spacing_metrics_for(SpacingMode mode, float line_height_ratio) {
  // A ratio of 2.4 gives r = 0.5, so the normal 1.1 lines become 0.55; for ratios below 1.2 the
  // cap holds r at 1.
  const float r = std::min(1.2f / line_height_ratio, 1.0f);
  if (mode == SpacingMode::Compact) {
    return {0.2f * r, 0, 0, 0.2f * r, 0, 6.0f, false};
  }
  return {1.1f * r, 0.19f * r, 0.5f * r, 1.0f * r, 10.0f, 12.0f, true};
}

Settings Settings::create(const BuiltinFontFamilies& fonts, user_config::VornConfig config) {
  Settings settings;
  settings.monospace_font_family = fonts.monospace;
  settings.ui_font_family = fonts.ui;
  settings.lato_font_family = fonts.lato;
  settings.theme = theme::built_in_theme(theme::ThemeKind::Dark);
  settings.vorn_config = std::move(config);
  settings.spacing_metrics = spacing_metrics_for(SpacingMode::Normal, 1.2f);
  // Comes after the fonts and theme because the builder takes their values as they are now.
  settings.rebuild_ui_builder();
  return settings;
}

void Settings::rebuild_ui_builder() {
  ui_builder = {.theme = theme,
                .ui_font_family = ui_font_family,
                .ui_font_size = 12.0f,
                .shortcut_font_size = 14.0f,
                .line_height_ratio = line_height_ratio};
}

void Settings::replace_theme(theme::VornTheme next_theme) {
  theme = std::move(next_theme);
  rebuild_ui_builder();
}

void Settings::toggle_theme(const theme::ThemeKind& kind) {
  // An equal kind also keeps a theme set through replace_theme, since theme_kind does not follow
  // that call.
  if (kind == theme_kind) return;
  theme_kind = kind;
  replace_theme(vorn_config.theme_config.theme(kind));
}

void Settings::update_line_height_ratio(float ratio) {
  line_height_ratio = ratio;
  spacing_metrics = spacing_metrics_for(spacing_mode, ratio);
  rebuild_ui_builder();
}

void Settings::set_spacing_mode(SpacingMode mode) {
  if (mode == spacing_mode) return;
  spacing_mode = mode;
  spacing_metrics = spacing_metrics_for(mode, line_height_ratio);
}

}  // namespace vorn::settings
