#pragma once

#include "app/settings/theme/fill.h"
#include "app/settings/ui_builder/ui_builder.h"

namespace vorn::terminal::find {

// The find bar's colours, derived from the active theme once per render.
struct FindBarColors {
  theme::Fill background;
  theme::Fill text;
  theme::Fill dim_text;
  theme::Fill hover_background;
  theme::Fill selected;
  theme::Fill outline;

  static FindBarColors of(const ui_builder::UiBuilder& builder);
};

}  // namespace vorn::terminal::find
