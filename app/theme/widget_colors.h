#pragma once

#include <cstdint>

#include "app/theme/vorn_theme.h"
#include "base/color.h"
#include "ui/scene/styles.h"

namespace vorn::theme {

// A detail percentage of the theme: the custom value, or `fixed` when the details are not
// custom.
std::uint8_t detail_opacity(const VornTheme& theme, std::uint8_t CustomDetails::*field,
                            std::uint8_t fixed);

// The surface of menus, dropdowns, modals and banners: the background with the foreground laid
// over it at the overlay opacity.
Fill overlay_surface(const VornTheme& theme);

// The thin lines around widgets: the foreground at the outline opacity.
Fill outline_color(const VornTheme& theme);

// A theme fill as the element layer paints it; gradients keep their direction.
vuvodo::Fill to_element_fill(const Fill& fill);

}  // namespace vorn::theme
