/*
 * Works out where the hotkey window sits on a screen from the pinned edge and the size
 * percentages. The size comes from the user's entry for that edge or, without one, from the
 * default table, and is then turned into a rectangle in the screen's own coordinates.
 */
#include "app/settings/quake_mode_bounds.h"

#include <algorithm>

namespace vorn::settings {

SizePercentages size_percentages_for_pin_position(const QuakeModeSettings& settings,
                                                  QuakeModePinPosition position) {
  auto stored = settings.pin_position_to_size_percentages.find(position);
  if (stored != settings.pin_position_to_size_percentages.end()) return stored->second;
  // at() throws for a missing key, so the default table must have an entry for every edge.
  return DEFAULT_QUAKE_MODE_SIZE_PERCENTAGES().at(position);
}

// Compares values, so a stored entry equal to the default counts as unchanged.
bool size_changed_from_default(const QuakeModeSettings& settings) {
  return size_percentages_for_pin_position(settings, settings.active_pin_position) !=
         DEFAULT_QUAKE_MODE_SIZE_PERCENTAGES().at(settings.active_pin_position);
}

vuvodo::RectF calculate_quake_mode_bounds_from_settings(const QuakeModeSettings& settings,
                                                        const vuvodo::RectF& screen) {
  const float screen_width = screen.max.x - screen.min.x;
  const float screen_height = screen.max.y - screen.min.y;
  const SizePercentages size =
      size_percentages_for_pin_position(settings, settings.active_pin_position);
  const float fw = std::min(static_cast<float>(size.width) / 100.0f, 1.0f);
  const float fh = std::min(static_cast<float>(size.height) / 100.0f, 1.0f);
  const float width = fw * screen_width;
  const float height = fh * screen_height;
  // Half of the unused width goes on each side. With a screen from 0 to 1000 and 40 percent, the
  // window starts at 300 and ends at 700. Adding screen.min keeps it on a screen that does not
  // start at zero.
  const float centred_x = screen.min.x + (1 - fw) * screen_width * 0.5f;
  const float centred_y = screen.min.y + (1 - fh) * screen_height * 0.5f;
  vuvodo::Vector2F origin;
  switch (settings.active_pin_position) {
    case QuakeModePinPosition::Top:
      origin = {centred_x, screen.min.y};
      break;
    case QuakeModePinPosition::Bottom:
      origin = {centred_x, screen.max.y - height};
      break;
    case QuakeModePinPosition::Left:
      origin = {screen.min.x, centred_y};
      break;
    case QuakeModePinPosition::Right:
      origin = {screen.max.x - width, centred_y};
      break;
  }
  return {origin, origin + vuvodo::Vector2F{width, height}};
}

}  // namespace vorn::settings
