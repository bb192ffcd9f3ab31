#pragma once

#include <algorithm>

namespace vorn::workspace {

inline constexpr float kMinFontSize = 5.0f;
inline constexpr float kMaxFontSize = 25.0f;
inline constexpr float kDefaultFontSize = 13.0f;

// One step up (+1) or down (-1) from `size`, kept within the sizes the terminal offers.
inline float stepped_font_size(float size, float step) {
  return std::min(std::max(size + step, kMinFontSize), kMaxFontSize);
}

}  // namespace vorn::workspace
