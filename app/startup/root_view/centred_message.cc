/*
 * Lays out a single message as nested elements: themed text, centred by an alignment of {0, 0},
 * inside a container filled with the theme's background.
 */
#include "app/startup/root_view/centred_message.h"

#include <utility>

#include "app/settings/theme/element_fill.h"
#include "ui/elements/align.h"
#include "ui/elements/container.h"
#include "ui/elements/text.h"

namespace vorn::root_view {

vuvodo::ElementBox centred_message(std::string text, const settings::Settings& settings) {
  const theme::VornTheme& theme = settings.theme;
  // Colour follows the background, and the text element needs it flattened to a solid.
  auto line = vuvodo::Text(std::move(text), settings.ui_font_family, settings.title_font_size)
                  .with_color(theme.main_text_color(theme.background).into_solid());
  return vuvodo::boxed(vuvodo::Container(vuvodo::Align(std::move(line), {0, 0}))
                           .with_background(theme::to_element_fill(theme.background)));
}

}  // namespace vorn::root_view
