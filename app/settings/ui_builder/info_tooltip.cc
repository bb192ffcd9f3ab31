#include "app/settings/ui_builder/info_tooltip.h"

#include <utility>

#include "app/settings/ui_builder/ui_builder.h"
#include "ui/elements/offset_positioning.h"

namespace vorn::ui_builder {
namespace {

// Centred over the stack, its bottom edge 3 pixels above the stack's top edge; not kept inside
// the window.
vuvodo::OffsetPositioning info_tooltip_positioning() {
  return {
      .x = {.saved_position_id = std::nullopt,
            .offset = 0,
            .bounded = false,
            .anchor = vuvodo::XAxisAnchor::Middle,
            .child_anchor = vuvodo::XAxisAnchor::Middle},
      .y = {.saved_position_id = std::nullopt,
            .offset = -3,
            .bounded = false,
            .anchor = vuvodo::YAxisAnchor::Top,
            .child_anchor = vuvodo::YAxisAnchor::Bottom},
  };
}

}  // namespace

vuvodo::Stack info_button_hover_element(vuvodo::ElementBox icon, const UiBuilder& builder,
                                        const std::string& tooltip_text,
                                        const vuvodo::MouseState& state) {
  vuvodo::Stack stack;
  stack.add_child(std::move(icon));
  // Hover alone decides: a held button keeps the tooltip.
  if (state.is_hovered) {
    stack.add_positioned_child(vuvodo::boxed(builder.tool_tip(tooltip_text).build()),
                               info_tooltip_positioning());
  }
  return stack;
}

}  // namespace vorn::ui_builder
