#pragma once

#include "app/settings/quake_mode_settings.h"
#include "ui/common/geometry.h"

namespace vorn::settings {

// The stored size for `position`, else its default.
SizePercentages size_percentages_for_pin_position(const QuakeModeSettings& settings,
                                                  QuakeModePinPosition position);
bool size_changed_from_default(const QuakeModeSettings& settings);

// The hotkey window's frame on `screen`: pinned to the active edge and centred along it;
// percentages above 100 count as 100.
vuvodo::RectF calculate_quake_mode_bounds_from_settings(const QuakeModeSettings& settings,
                                                        const vuvodo::RectF& screen);

}  // namespace vorn::settings
