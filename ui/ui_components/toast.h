#pragma once

#include <string>

#include "ui/elements/container.h"
#include "ui/ui_components/ui_component_styles.h"

namespace vuvodo::ui_components {

// A short message on the style's box; `highlighted` swaps in the highlight style's background.
struct Toast {
  std::string text{};
  UiComponentStyles style{};
  // Only its background is read.
  UiComponentStyles highlight_style{};
  bool highlighted = false;

  Toast with_style(const UiComponentStyles &override_style) &&;
  Container build() &&;
};

}  // namespace vuvodo::ui_components
