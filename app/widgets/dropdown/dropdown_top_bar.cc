/*
 * Builds the top bar's button from the settings it is given. It keeps nothing between calls, so a
 * new theme or label shows only once the caller builds the bar again.
 */
#include "app/widgets/dropdown/dropdown_top_bar.h"

#include <utility>

namespace vorn::dropdown {

using vuvodo::ui_components::ButtonContent;

vuvodo::Hoverable render_top_bar(const settings::Settings& settings,
                                 const vuvodo::MouseStateHandle& mouse_state, std::string label,
                                 std::optional<vuvodo::fonts::FamilyId> font_family) {
  const ui_builder::UiBuilder& builder = settings.ui_builder;
  const base::ColorU text =
      builder.theme.main_text_color(builder.overlay_background()).into_solid();
  auto button = builder.button(ui_builder::ButtonVariant::Outlined, mouse_state);
  // Filling the main axis gives SpaceBetween room to spread: the label stays at the start and the
  // chevron goes to the far end.
  button.content = {
      ButtonContent::TextAndIcon{.label = std::move(label),
                                 .icon = {"svg/chevron-down.svg", text},
                                 .icon_size = {15, 15},
                                 .gap = 10,
                                 .label_first = true,
                                 .fill_main_axis = true,
                                 .main_axis_alignment = vuvodo::MainAxisAlignment::SpaceBetween}};
  // Without a family of its own, the label keeps the font the button already has.
  if (font_family) {
    button = std::move(button).with_style({.font_family_id = font_family});
  }
  return std::move(button).build();
}

}  // namespace vorn::dropdown
