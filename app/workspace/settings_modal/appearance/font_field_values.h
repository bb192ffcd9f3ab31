#pragma once

#include <optional>
#include <string_view>

namespace vorn::settings_modal {

// The sizes the terminal can draw: a size of 0 would divide the column count by zero, and
// absurd ones exhaust the glyph atlas.
inline constexpr float kMinFontSize = 6.0f;
inline constexpr float kMaxFontSize = 72.0f;
inline constexpr float kMinLineHeightRatio = 0.8f;
inline constexpr float kMaxLineHeightRatio = 3.0f;

// A whole decimal number with an optional leading "+" and nothing else, clamped to the drawable
// sizes; none for any other text.
std::optional<float> parse_font_size(std::string_view text);
// A finite decimal number (sign, fraction and exponent allowed, no blanks) clamped to the
// drawable ratios; none for any other text.
std::optional<float> parse_line_height_ratio(std::string_view text);

}  // namespace vorn::settings_modal
