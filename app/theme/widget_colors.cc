/*
 * Derives widget colours from a theme and converts theme fills for the element layer. The surface
 * and outline colours both scale the foreground's alpha by a percentage from detail_opacity.
 */
#include "app/theme/widget_colors.h"

#include <variant>

namespace vorn::theme {

std::uint8_t detail_opacity(const VornTheme& theme, std::uint8_t CustomDetails::*field,
                            std::uint8_t fixed) {
  // get_if gives null for details that are not custom, and then the caller's number applies, such
  // as 12 for outlines.
  const auto* custom = std::get_if<CustomDetails>(&theme.details);
  return custom != nullptr ? custom->*field : fixed;
}

Fill overlay_surface(const VornTheme& theme) {
  return theme.background.blend(Fill::solid(
      scale_alpha(theme.foreground, detail_opacity(theme, &CustomDetails::overlay_opacity, 20))));
}

Fill outline_color(const VornTheme& theme) {
  return Fill::solid(
      scale_alpha(theme.foreground, detail_opacity(theme, &CustomDetails::outline_opacity, 12)));
}

vuvodo::Fill to_element_fill(const Fill& fill) {
  return std::visit(
      [](const auto& v) -> vuvodo::Fill {
        using V = std::decay_t<decltype(v)>;
        // The last branch takes whatever is neither solid nor vertical, so a new alternative with
        // `left` and `right` would be painted as a horizontal gradient.
        if constexpr (std::is_same_v<V, Solid>) {
          return vuvodo::Fill::solid(v.color);
        } else if constexpr (std::is_same_v<V, VerticalGradient>) {
          return vuvodo::Fill::gradient(vuvodo::Gradient::vertical(v.top, v.bottom));
        } else {
          return vuvodo::Fill::gradient(vuvodo::Gradient::horizontal(v.left, v.right));
        }
      },
      fill.variant());
}

}  // namespace vorn::theme
