/*
 * Stacks the referral modal and its toasts in one element, placing the toasts from the rectangle
 * saved for the modal's body.
 */
#include "app/workspace/workspace_render_referral_modal.h"

#include <string>
#include <utility>

#include "ui/elements/constrained_box.h"
#include "ui/elements/offset_positioning.h"
#include "ui/elements/size_constraint.h"
#include "ui/elements/stack.h"

namespace vorn::workspace {

vuvodo::ElementBox render_referral_modal(vuvodo::ElementBox modal, vuvodo::ElementBox toast_stack) {
  constexpr float kToastWidth = 500;
  constexpr float kPastBodyRight = 30;
  const std::string body = "referral_view:body";
  vuvodo::Stack stack;
  stack.add_child(std::move(modal));
  // Equal minimum and maximum widths fix the toasts' width and leave their height free. For a body
  // whose right edge is at 700 and bottom at 400, they span x 230 to 730 and start at y 400.
  stack.add_positioned_child(
      vuvodo::boxed(vuvodo::ConstrainedBox({{kToastWidth, 0}, {kToastWidth, vuvodo::kUnbounded}},
                                           std::move(toast_stack))),
      {
          .x = {.saved_position_id = body,
                .offset = kPastBodyRight,
                .bounded = false,
                .anchor = vuvodo::XAxisAnchor::Right,
                .child_anchor = vuvodo::XAxisAnchor::Right},
          .y = {.saved_position_id = body,
                .offset = 0,
                .bounded = false,
                .anchor = vuvodo::YAxisAnchor::Bottom,
                .child_anchor = vuvodo::YAxisAnchor::Top},
      });
  return vuvodo::boxed(std::move(stack));
}

}  // namespace vorn::workspace
