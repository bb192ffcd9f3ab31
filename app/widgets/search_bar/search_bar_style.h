#pragma once

#include "app/settings/settings.h"
#include "ui/ui_components/ui_component_styles.h"

namespace vorn::search_bar {

// On the theme background, a 1-pixel border of the foreground at 20 percent, 3-pixel corners
// and 10 of padding; the glyph in the interface font and the main text colour.
vuvodo::ui_components::UiComponentStyles search_bar_style(const settings::Settings& settings);

}  // namespace vorn::search_bar
