/*
 * Builds the hover content of an info icon: a stack holding the icon and, while hovered, a tooltip
 * placed over it. The caller's mouse state decides which children the stack gets.
 */
#include "app/settings/ui_builder/info_tooltip.h"

#include <utility>

#include "app/settings/ui_builder/ui_builder.h"

namespace vorn::ui_builder {

vuvodo::OffsetPositioning tooltip_above(float gap) {
  return {
      .x = {.saved_position_id = std::nullopt,
            .offset = 0,
            .bounded = false,
            .anchor = vuvodo::XAxisAnchor::Middle,
            .child_anchor = vuvodo::XAxisAnchor::Middle},
      .y = {.saved_position_id = std::nullopt,
            .offset = -gap,
            .bounded = false,
            .anchor = vuvodo::YAxisAnchor::Top,
            .child_anchor = vuvodo::YAxisAnchor::Bottom},
  };
}

vuvodo::Stack info_button_hover_element(vuvodo::ElementBox icon, const UiBuilder& builder,
                                        const std::string& tooltip_text,
                                        const vuvodo::MouseState& state) {
  vuvodo::Stack stack;
  stack.add_child(std::move(icon));
  // Hover alone decides: a held button keeps the tooltip.
  if (state.is_hovered) {
    // The gap of 3 becomes a vertical offset of -3, since y grows downwards: the tooltip's bottom
    // edge sits 3 pixels above the icon's top edge.
    stack.add_positioned_child(vuvodo::boxed(builder.tool_tip(tooltip_text).build()),
                               tooltip_above(3));
  }
  return stack;
}

}  // namespace vorn::ui_builder
