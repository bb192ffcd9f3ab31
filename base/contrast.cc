/*
 * Measures how well two colours read against each other and replaces a foreground that reads
 * badly. Channels are turned into linear light, weighted into one luminance, and two luminances
 * give a ratio. on_background keeps a foreground that passes the threshold; otherwise it derives a
 * darker and a lighter variant and lets pick_best_foreground_color choose, which may fall back to
 * black or white. Nothing is shared between calls.
 */
#include "base/contrast.h"

#include <cmath>

namespace base {
namespace {

constexpr float kMinimumReadableRatio = 4.5f;

float linearise(uint8_t channel) {
  const float s = static_cast<float>(channel) / 255.0f;
  return s <= 0.03928f ? s / 12.92f : std::pow((s + 0.055f) / 1.055f, 2.4f);
}

float relative_luminance(base::ColorU color) {
  return 0.2126f * linearise(color.r) + 0.7152f * linearise(color.g) + 0.0722f * linearise(color.b);
}

// Dividing the larger by the smaller keeps the result at 1 or more in either argument order.
// Callers add 0.05 first, so black never causes a division by zero.
float ratio_of(float a, float b) { return a > b ? a / b : b / a; }

// Integer arithmetic rounds up: 255 gives 12339 / 100 = 123, and 0 stays 0.
uint8_t darker(uint8_t channel) {
  return static_cast<uint8_t>((48 * channel + 99) / 100);  // ceil(channel × 0.48)
}

// Cannot pass 255: 0 gives 128, 128 gives 192, and 255 stays 255.
uint8_t lighter(uint8_t channel) {
  return static_cast<uint8_t>(channel + (255 - channel + 1) / 2);  // half-way to white, rounded up
}

}  // namespace

float contrast_ratio(base::ColorU a, base::ColorU b) {
  return ratio_of(relative_luminance(a) + 0.05f, relative_luminance(b) + 0.05f);
}

base::ColorU pick_best_foreground_color(base::ColorU background, base::ColorU first,
                                        base::ColorU second) {
  // The comparison is strict, so on equal ratios the second candidate is taken.
  const base::ColorU taken =
      contrast_ratio(background, first) > contrast_ratio(background, second) ? first : second;
  if (contrast_ratio(background, taken) > kMinimumReadableRatio) {
    return taken;
  }
  // Black has luminance 0 and white 1, hence 0.05 and 1.05 once the offset is added. The two
  // ratios multiply to 21, so the better one is at least about 4.58 and passes the threshold.
  const float m = relative_luminance(background) + 0.05f;
  const float with_black = ratio_of(m, 0.05f);
  const float with_white = ratio_of(m, 1.05f);
  return with_black > with_white ? base::ColorU{0, 0, 0, 255} : base::ColorU{255, 255, 255, 255};
}

base::ColorU on_background(base::ColorU foreground, base::ColorU background) {
  if (contrast_ratio(background, foreground) > kMinimumReadableRatio) {
    return foreground;
  }
  const base::ColorU dark{darker(foreground.r), darker(foreground.g), darker(foreground.b),
                          foreground.a};
  const base::ColorU light{lighter(foreground.r), lighter(foreground.g), lighter(foreground.b),
                           foreground.a};
  base::ColorU picked = pick_best_foreground_color(background, dark, light);
  // The variants already carry this alpha, but the black or white fallback comes back opaque.
  picked.a = foreground.a;
  return picked;
}

}  // namespace base
