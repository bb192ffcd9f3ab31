#pragma once

#include <algorithm>

namespace vorn::settings {

// The sizes the terminal can draw: a size of 0 would divide the column count by zero, and
// absurd ones exhaust the glyph atlas.
inline constexpr float kMinFontSize = 6.0f;
inline constexpr float kMaxFontSize = 72.0f;
inline constexpr float kMinLineHeightRatio = 0.8f;
inline constexpr float kMaxLineHeightRatio = 3.0f;

inline float clamp_font_size(float size) { return std::clamp(size, kMinFontSize, kMaxFontSize); }
inline float clamp_line_height_ratio(float ratio) {
  return std::clamp(ratio, kMinLineHeightRatio, kMaxLineHeightRatio);
}

}  // namespace vorn::settings
