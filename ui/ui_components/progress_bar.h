#pragma once

#include "ui/elements/flex.h"
#include "ui/ui_components/ui_component_styles.h"

namespace vuvodo::ui_components {

// A horizontal bar filled with the style's foreground for `progress` of its width and with its
// background for the rest. Width, height and both fills must be set.
struct ProgressBar {
  UiComponentStyles style{};
  // The filled fraction; values outside 0 to 1 are clamped.
  float progress = 0;

  ProgressBar with_style(const UiComponentStyles &override_style) &&;
  Flex build() &&;
};

}  // namespace vuvodo::ui_components
