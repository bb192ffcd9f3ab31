#pragma once

#include <optional>
#include <string_view>

#include "app/terminal/model/vt/color.h"

namespace vorn::terminal {

// Reads an X11 colour string ("#rgb" forms and "rgb:r/g/b" with 1-4 hex digits per
// channel); anything else, colour names included, gives none.
std::optional<Rgba> xparse_color(std::string_view spec);

}  // namespace vorn::terminal
