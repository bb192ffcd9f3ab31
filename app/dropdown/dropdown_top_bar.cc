#include "app/dropdown/dropdown_top_bar.h"

#include <utility>

#include "app/theme/widget_colors.h"
#include "ui/ui_components/button.h"

namespace vorn::dropdown {

using vuvodo::ui_components::Button;
using vuvodo::ui_components::ButtonContent;
using vuvodo::ui_components::UiComponentStyles;

vuvodo::Hoverable render_top_bar(const settings::Settings& settings,
                                 const vuvodo::MouseStateHandle& mouse_state, std::string label,
                                 std::optional<vuvodo::fonts::FamilyId> font_family) {
  const theme::VornTheme& theme = settings.theme;
  const base::ColorU text = theme.main_text_color(theme::overlay_surface(theme)).into_solid();
  Button button{
      .content = {ButtonContent::TextAndIcon{
          .label = std::move(label),
          .icon = {"svg/chevron-down.svg", text},
          .icon_size = {15, 15},
          .gap = 10,
          .label_first = true,
          .fill_main_axis = true,
          .main_axis_alignment = vuvodo::MainAxisAlignment::SpaceBetween}},
      .default_style = {.border_color = theme::to_element_fill(
                            theme::Fill::solid(theme.foreground).with_opacity(20)),
                        .font_family_id = settings.ui_font_family,
                        .border_width = 1,
                        .border_radius = vuvodo::ui_components::BorderRadius::pixels(4),
                        .font_size = settings.ui_font_size,
                        .padding =
                            vuvodo::ui_components::Coords{
                                .top = 5, .bottom = 5, .left = 10, .right = 10},
                        .font_color = text},
      .mouse_state = mouse_state,
  };
  if (font_family) {
    button = std::move(button).with_style(UiComponentStyles{.font_family_id = font_family});
  }
  return std::move(button).build();
}

}  // namespace vorn::dropdown
