/*
 * Builds the close button from the settings' animated button and turns a click into
 * ModalAction::Close, which leaves the closing to whoever handles it.
 */
#include "app/widgets/modal/modal_close_button.h"

#include "app/widgets/modal/modal_action.h"

namespace vorn::modal {

vuvodo::ElementBox render_close_button(const settings::Settings& settings,
                                       const vuvodo::MouseStateHandle& mouse_state) {
  // The modal's tests expect the icon to be drawn at this size.
  constexpr float kSize = 24;
  return vuvodo::boxed(
      settings.ui_builder.animated_button(mouse_state, "svg/close.svg", std::nullopt, kSize)
          .build()
          .on_click([](vuvodo::EventContext& cx, const vuvodo::AppContext&, vuvodo::Vector2F) {
            cx.dispatch_typed_action(ModalAction::Close);
          }));
}

}  // namespace vorn::modal
