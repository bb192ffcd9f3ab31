/*
 * Nests an editor view, from the outside in, in a size constraint, a styled box and a clip, so
 * that the editor cannot draw over the box's border or padding.
 */
#pragma once

#include <utility>

#include "ui/core/handles.h"
#include "ui/elements/child_view.h"
#include "ui/elements/clipped.h"
#include "ui/elements/constrained_box.h"
#include "ui/ui_components/styled_elements.h"
#include "ui/ui_components/ui_component_styles.h"

namespace vuvodo::ui_components {

// A styled frame around an editor view, which is clipped to it.
template <typename V>
struct TextInput {
  ViewHandle<V> view;
  UiComponentStyles style{};

  TextInput with_style(const UiComponentStyles& override_style) && {
    style = UiComponentStyles::merge(style, override_style);
    return std::move(*this);
  }
  ConstrainedBox build() && {
    // The size covers the margin too: a width of 100 with a left margin of 10 leaves a frame 90
    // wide.
    return ConstrainedBox(styled_size(style),
                          styled_container(boxed(Clipped(ChildView(view.id()))), style));
  }
};

}  // namespace vuvodo::ui_components
