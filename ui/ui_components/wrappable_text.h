#pragma once

#include <cstddef>
#include <string>
#include <vector>

#include "ui/elements/container.h"
#include "ui/elements/text.h"
#include "ui/ui_components/ui_component_styles.h"

namespace vuvodo::ui_components {

// A styled paragraph with highlighted characters; also the label of buttons and check boxes.
// Only the style's text fields and margin are drawn; the rest is for the components around it.
struct WrappableText {
  std::string text{};
  UiComponentStyles style{};
  std::vector<HighlightedRange> highlights{};
  bool soft_wrap = false;

  // Replaces every range by one over the given character indices.
  WrappableText with_highlights(std::vector<size_t> indices, Highlight highlight) &&;
  WrappableText with_style(const UiComponentStyles &override_style) &&;
  Container build() &&;
};

}  // namespace vuvodo::ui_components
