/*
 * Builds a round icon button whose click dispatches ModalAction::Close, leaving the closing itself
 * to whatever handles that action. Settings are read only for the theme.
 */
#include "app/modal/modal_close_button.h"

#include "app/modal/modal_action.h"
#include "app/theme/widget_colors.h"
#include "ui/ui_components/button.h"

namespace vorn::modal {

vuvodo::ElementBox render_close_button(const settings::Settings& settings,
                                       const vuvodo::MouseStateHandle& mouse_state) {
  const theme::VornTheme& theme = settings.theme;
  // The accent is fitted to the overlay surface, then reduced to the one solid colour the icon
  // takes.
  const base::ColorU color = theme.accent.on_background(theme::overlay_surface(theme)).into_solid();
  vuvodo::ui_components::Button button{
      .content = {vuvodo::ui_components::ButtonContent::Icon{{"svg/close.svg", color}}},
      .default_style = {.width = 24,
                        .height = 24,
                        .border_radius = vuvodo::ui_components::BorderRadius::percentage(50)},
      .mouse_state = mouse_state,
  };
  // The handler captures nothing, so it doesn't depend on `settings` outliving this call.
  return vuvodo::boxed(std::move(button).build().on_click(
      [](vuvodo::EventContext& cx, const vuvodo::AppContext&, vuvodo::Vector2F) {
        cx.dispatch_typed_action(ModalAction::Close);
      }));
}

}  // namespace vorn::modal
