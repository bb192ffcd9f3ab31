#pragma once

#include "app/settings/theme/fill.h"
#include "app/settings/theme/terminal_colors.h"
#include "app/settings/theme/vorn_theme.h"
#include "app/settings/ui_builder/ui_builder.h"
#include "base/color.h"

namespace vorn::workspace {

// The icons at the bar's right end.
inline constexpr base::ColorU kTabBarIconGrey{153, 153, 153, 255};

// The colours the tab bar derives from the theme.
struct TabBarColors {
  // What the bar's texts lie on: the background with the foreground over it at the overlay
  // opacity.
  theme::Fill surface;
  // The bar's bottom line: the same blend as the surface.
  theme::Fill line;
  // The outline of the pills: opaque, the accent lightened by white at 20 %.
  theme::Fill pill_border;
  // Hovered tabs and icons: the accent at the block-selection opacity.
  theme::Fill accent_highlight;

  static TabBarColors of(const ui_builder::UiBuilder& builder);
};

// A tab colour as the theme draws it: its normal (not bright) terminal colour, opaque.
base::ColorU tab_color(const theme::VornTheme& theme, theme::AnsiColorIdentifier color);

}  // namespace vorn::workspace
