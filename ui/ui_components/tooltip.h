#pragma once

#include <string>

#include "ui/elements/container.h"
#include "ui/ui_components/ui_component_styles.h"

namespace vuvodo::ui_components {

// A small hint that wraps its text on the style's box. Without a font colour the text is white,
// so the hint never turns invisible.
struct Tooltip {
  std::string text{};
  UiComponentStyles style{};

  Tooltip with_style(const UiComponentStyles &override_style) &&;
  Container build() &&;
};

}  // namespace vuvodo::ui_components
