#pragma once

#include <string>
#include <vector>

#include "ui/elements/flex.h"
#include "ui/ui_components/ui_component_styles.h"

namespace vuvodo::ui_components {

// Lines of text under one another, each after a bullet or its number counted from 1.
struct List {
  UiComponentStyles style{};
  std::vector<std::string> items{};
  bool bulleted = false;

  List with_style(const UiComponentStyles &override_style) &&;
  Flex build() &&;
};

}  // namespace vuvodo::ui_components
