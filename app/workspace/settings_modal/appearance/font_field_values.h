#pragma once

#include <optional>
#include <string_view>

#include "app/settings/font_size_limits.h"

namespace vorn::settings_modal {

// A whole decimal number with an optional leading "+" and nothing else, clamped to the drawable
// sizes; none for any other text.
std::optional<float> parse_font_size(std::string_view text);
// A finite decimal number (sign, fraction and exponent allowed, no blanks) clamped to the
// drawable ratios; none for any other text.
std::optional<float> parse_line_height_ratio(std::string_view text);

}  // namespace vorn::settings_modal
