#pragma once

#include <concepts>
#include <utility>

#include "ui/elements/element.h"
#include "ui/ui_components/ui_component_styles.h"

namespace vuvodo::ui_components {

// A component is a plain value built fresh every render: `with_style` merges an override into
// its styles and `build` turns it into its own element type. Both consume the component.
template <typename C>
concept UiComponent = requires(C component, const UiComponentStyles& style) {
  { std::move(component).build() } -> ElementType;
  { std::move(component).with_style(style) } -> std::same_as<C>;
};

}  // namespace vuvodo::ui_components
