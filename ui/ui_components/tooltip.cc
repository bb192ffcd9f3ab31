/*
 * Builds a hint by giving one style to both the wrapped text and the box around it; the text is
 * moved out, so a tooltip builds once.
 */
#include "ui/ui_components/tooltip.h"

#include <utility>

#include "ui/ui_components/styled_elements.h"

namespace vuvodo::ui_components {

Tooltip Tooltip::with_style(const UiComponentStyles& override_style) && {
  style = UiComponentStyles::merge(style, override_style);
  return std::move(*this);
}

Container Tooltip::build() && {
  return styled_container(boxed(styled_text(std::move(text), style, 0).with_soft_wrap(true)),
                          style);
}

}  // namespace vuvodo::ui_components
