/*
 * Derives the search field's look from the current theme and interface font, with fixed padding,
 * corners and border width.
 */
#include "app/widgets/search_bar/search_bar_style.h"

#include "app/settings/theme/element_fill.h"

namespace vorn::search_bar {

vuvodo::ui_components::UiComponentStyles search_bar_style(const settings::Settings& settings) {
  const theme::VornTheme& theme = settings.theme;
  // Width, height and margin stay unset, so build() leaves the size free; the three font fields
  // must stay, as build() ends in a fatal error without them.
  return {
      .background = theme::to_element_fill(theme.background),
      .border_color = theme::to_element_fill(theme::Fill::solid(theme.foreground).with_opacity(20)),
      .font_family_id = settings.ui_builder.ui_font_family,
      .border_width = 1,
      .border_radius = vuvodo::ui_components::BorderRadius::pixels(3),
      .font_size = settings.ui_builder.ui_font_size,
      .padding = vuvodo::ui_components::Coords::uniform(10),
      .font_color = theme.main_text_color(settings.ui_builder.overlay_background()).into_solid(),
  };
}

}  // namespace vorn::search_bar
