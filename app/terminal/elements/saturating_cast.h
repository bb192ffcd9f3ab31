#pragma once

#include <cmath>
#include <concepts>
#include <limits>

namespace vorn::terminal {

// Float to integer, truncating toward zero and clamping to the target's range; NaN becomes 0.
// Pixel positions come from the window and from settings, so they can be anything.
template <std::integral I>
I saturating_cast(float value) {
  if (std::isnan(value)) return 0;
  constexpr float kMin = static_cast<float>(std::numeric_limits<I>::min());
  constexpr float kMax = static_cast<float>(std::numeric_limits<I>::max());
  if (value <= kMin) return std::numeric_limits<I>::min();
  if (value >= kMax) return std::numeric_limits<I>::max();
  return static_cast<I>(value);
}

}  // namespace vorn::terminal
