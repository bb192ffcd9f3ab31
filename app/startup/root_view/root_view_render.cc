#include <limits>

#include "app/startup/root_view/root_view.h"
#include "ui/elements/constrained_box.h"
#include "ui/elements/empty.h"
#include "ui/elements/flex.h"
#include "ui/elements/stack.h"

namespace vorn::root_view {

// The strip is drawn last, so the menu it opens lies over the child; the child starts below it.
vuvodo::ElementBox RootView::render(const vuvodo::AppContext&) const {
  constexpr float kInf = std::numeric_limits<float>::infinity();
  constexpr float kStrip = app_menus::MenuStrip::kHeight;
  vuvodo::ElementBox child;
  if (std::holds_alternative<auth_onboarding_state::Auth>(state_)) {
    child = auth_view_.child_view();
  } else if (std::holds_alternative<auth_onboarding_state::Onboarding>(state_)) {
    child = onboarding_view_.child_view();
  } else {
    child = std::get<auth_onboarding_state::Workspace>(state_).workspace.child_view();
  }
  vuvodo::Stack stack;
  stack.add_child(vuvodo::boxed(
      vuvodo::Flex::column()
          .with_cross_axis_alignment(vuvodo::CrossAxisAlignment::Stretch)
          .with_child(vuvodo::ConstrainedBox({{0, kStrip}, {kInf, kStrip}}, vuvodo::Empty()))
          .with_child(vuvodo::Expanded(1, std::move(child)))));
  // A column of its own stretches the strip across the window.
  stack.add_child(vuvodo::boxed(vuvodo::Flex::column()
                                    .with_cross_axis_alignment(vuvodo::CrossAxisAlignment::Stretch)
                                    .with_child(menu_strip_.child_view())));
  return vuvodo::boxed(std::move(stack));
}

}  // namespace vorn::root_view
