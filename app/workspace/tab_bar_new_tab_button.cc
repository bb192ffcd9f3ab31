/*
 * Builds the new-tab button, which adds nothing itself but dispatches an `AddTab` action when
 * clicked.
 */
#include "app/workspace/tab_bar_new_tab_button.h"

#include "app/workspace/workspace_render_click.h"
#include "ui/elements/align.h"
#include "ui/elements/container.h"
#include "ui/elements/save_position.h"

namespace vorn::workspace {

vuvodo::ElementBox render_new_tab_button(const ui_builder::UiBuilder& builder,
                                         const vuvodo::MouseStateHandle& mouse_state) {
  auto button = builder.animated_button(mouse_state, "svg/add.svg", 5, 24)
                    .build()
                    .on_click(dispatch_on_click(wa::AddTab{}));
  // The position is saved inside the alignment and the padding, so the stored rectangle is the
  // button's own, without the 6 px on either side.
  return vuvodo::boxed(
      vuvodo::Container(vuvodo::Align(vuvodo::SavePosition(std::move(button), "new_tab_button")))
          .with_padding({.left = 6, .right = 6}));
}

}  // namespace vorn::workspace
