/*
 * Turns the active theme into the fixed set of fills that the find bar draws with.
 */
#include "app/terminal/find/find_bar_colors.h"

#include "app/settings/theme/details.h"

namespace vorn::terminal::find {

FindBarColors FindBarColors::of(const ui_builder::UiBuilder& builder) {
  const theme::VornTheme& t = builder.theme;
  // Needed first: both text colours are picked against this overlay background, not against the
  // theme's own.
  const theme::Fill background = builder.overlay_background();
  // The foreground at reduced alpha, blended over the theme's background.
  const theme::Fill hover = t.background.blend(theme::Fill::solid(theme::scale_alpha(
      t.foreground, t.detail(&theme::CustomDetails::foreground_button_opacity, 30))));
  return FindBarColors{
      .background = background,
      .text = t.main_text_color(background),
      .dim_text = t.sub_text_color(background),
      .hover_background = hover,
      .selected = t.accent.with_opacity(
          t.detail(&theme::CustomDetails::find_bar_button_selection_opacity, 25)),
      .outline = builder.outline_color(),
  };
}

}  // namespace vorn::terminal::find
