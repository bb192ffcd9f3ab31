#include "ui/ui_components/toast.h"

#include <utility>

#include "ui/ui_components/styled_elements.h"

namespace vuvodo::ui_components {

Toast Toast::with_style(const UiComponentStyles& override_style) && {
  style = UiComponentStyles::merge(style, override_style);
  return std::move(*this);
}

Container Toast::build() && {
  // A long message (a file's error and its reason) wraps and the box grows, so none is cut.
  Container box =
      styled_container(boxed(styled_text(std::move(text), style, 0).with_soft_wrap(true)), style);
  if (highlighted && highlight_style.background) {
    box = std::move(box).with_background(*highlight_style.background);
  }
  return box;
}

}  // namespace vuvodo::ui_components
