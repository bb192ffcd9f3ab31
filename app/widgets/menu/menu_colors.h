#pragma once

#include "app/settings/theme/fill.h"
#include "app/settings/ui_builder/ui_builder.h"

namespace vorn::menu {

// The background of a hovered or selected entry: the accent (with the foreground over it at the
// accent-button opacity), or for swatch cells a black overlay at the button-click opacity.
theme::Fill highlight_fill(const theme::VornTheme& theme, bool accent_highlight);

// An entry's label: disabled text on the menu's surface; main text on the accent while hovered
// or selected (also for swatch cells); main text on the surface otherwise.
theme::Fill label_color(const ui_builder::UiBuilder& builder, bool disabled, bool highlighted);

// Key-shortcut texts and separator lines, whatever the row's state.
theme::Fill muted_color(const ui_builder::UiBuilder& builder);

}  // namespace vorn::menu
