#pragma once

#include <algorithm>
#include <cstdint>
#include <variant>

#include "app/settings/theme/vorn_theme.h"

namespace vorn::terminal {

// The opacity (percent) of a detail: the theme's own when its details are custom, else `fixed`.
inline uint8_t detail_opacity(const theme::VornTheme& theme, uint8_t theme::CustomDetails::*field,
                              uint8_t fixed) {
  const auto* custom = std::get_if<theme::CustomDetails>(&theme.details);
  return custom ? custom->*field : fixed;
}

// `color` with its alpha scaled to `percent`.
inline base::ColorU at_opacity(base::ColorU color, uint8_t percent) {
  color.a = static_cast<uint8_t>(std::min(255, color.a * percent / 100));
  return color;
}

}  // namespace vorn::terminal
