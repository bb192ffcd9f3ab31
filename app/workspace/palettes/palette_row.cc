/*
 * Wraps a child palette's row content so that it reacts to the mouse and shows its state.
 * palette_row works out the state, passes it to the child's builder and turns a click into a typed
 * Click action carrying the row index. with_row_background is the separate step that paints the
 * fill for that state.
 */
#include "app/workspace/palettes/palette_row.h"

#include <utility>

#include "app/settings/theme/element_fill.h"
#include "app/workspace/palettes/palette_child_event.h"
#include "ui/elements/container.h"
#include "ui/elements/event_context.h"
#include "ui/elements/event_handler.h"
#include "ui/elements/hoverable.h"

namespace vorn::palette {

vuvodo::ElementBox palette_row(size_t index, size_t selected_index,
                               const vuvodo::MouseStateHandle* mouse_state,
                               const RowBuilder& build) {
  // Captures the index by value because the click comes long after this function has returned.
  auto click = [index](vuvodo::EventContext& cx, const vuvodo::AppContext&, vuvodo::Vector2F) {
    cx.dispatch_typed_action(PaletteViewAction{palette_action::Click{index}});
  };
  if (mouse_state != nullptr) {
    // This lambda borrows the parameters by reference, so unlike the click handler it is valid
    // only until palette_row returns.
    return vuvodo::boxed(vuvodo::Hoverable(*mouse_state, [&](const vuvodo::MouseState& state) {
                           return build(row_state(index, selected_index, state.is_hovered));
                         }).on_click(click));
  }
  // Without a mouse state hovering can't be tracked, so the row is either selected or unselected,
  // and it reacts to the button going down.
  return vuvodo::boxed(vuvodo::EventHandler(build(row_state(index, selected_index, false)))
                           .on_left_mouse_down(click));
}

vuvodo::ElementBox with_row_background(vuvodo::ElementBox row, PaletteItemSelectionState state,
                                       const theme::VornTheme& theme) {
  if (state == PaletteItemSelectionState::Unselected) return row;
  return vuvodo::boxed(
      vuvodo::Container(std::move(row))
          .with_background(theme::to_element_fill(background_color(state, theme))));
}

}  // namespace vorn::palette
