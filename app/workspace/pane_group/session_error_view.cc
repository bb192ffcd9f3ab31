/*
 * Draws a session's start error as padded text on the theme's background. Settings are read on
 * each render, so a redraw uses the current font and colours.
 */
#include "app/workspace/pane_group/session_error_view.h"

#include "ui/elements/container.h"
#include "ui/elements/text.h"

namespace vorn::pane_group {

namespace {
constexpr float kPadding = 20.0f;
}  // namespace

vuvodo::ElementBox SessionErrorView::render(const vuvodo::AppContext&) const {
  // Kept for the whole render because `settings` and `theme` refer into it.
  const auto snapshot = settings_.read();
  const settings::Settings& settings = *snapshot;
  const theme::VornTheme& theme = settings.theme;
  return vuvodo::boxed(
      vuvodo::Container(vuvodo::Text(message_, settings.ui_font_family, settings.ui_font_size)
                            .with_color(theme.main_text_color(theme.background).into_solid()))
          .with_padding(vuvodo::Insets::uniform(kPadding))
          .with_background(vuvodo::Fill::solid(theme.background.into_solid())));
}

}  // namespace vorn::pane_group
