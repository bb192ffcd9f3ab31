#pragma once

#include <cstddef>

#include "app/settings/settings.h"
#include "ui/elements/element.h"
#include "ui/elements/mouse_state.h"

namespace vorn::workspace {

// The "Getting Started" pill counts the distinct tips used out of these.
inline constexpr std::size_t kGettingStartedTipsCount = 5;

// "Welcome Tips 2/6" on the accent, right-aligned, out of the checklist's rows; a click toggles
// the welcome tips.
vuvodo::ElementBox render_welcome_tips_pill(const settings::Settings& settings,
                                            const vuvodo::MouseStateHandle& mouse_state,
                                            std::size_t tips_used);

// The resource centre's button: its bare icon once the tips are completed, before that the
// "Getting Started" pill with the count; a click toggles the resource centre.
vuvodo::ElementBox render_resource_center_icon(const settings::Settings& settings,
                                               const vuvodo::MouseStateHandle& mouse_state,
                                               bool tips_completed, std::size_t tips_used);

// A capsule of "Getting Started", the count out of 5, and the resource-centre icon.
vuvodo::ElementBox build_get_started_pill(const settings::Settings& settings, bool hovered,
                                          std::size_t tips_used);

// The resource-centre icon in grey in a 26 px square, on a circle of highlight while hovered.
vuvodo::ElementBox build_resource_center_icon(const settings::Settings& settings, bool hovered);

}  // namespace vorn::workspace
