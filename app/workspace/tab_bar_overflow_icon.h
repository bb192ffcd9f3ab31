#pragma once

#include "app/settings/settings.h"
#include "app/workspace/workspace_render_update_status.h"
#include "ui/elements/element.h"
#include "ui/elements/mouse_state.h"

namespace vorn::workspace {

// The saved position the overflow menu hangs from.
inline constexpr const char* kTabBarOverflowButtonPosition = "tab_bar_overflow_button";

// The "Update Available" pill while an update waits for a relaunch, else the overflow icon in
// grey, on the highlight while hovered.
vuvodo::ElementBox build_tab_overflow_icon(const settings::Settings& settings, UpdateStage update,
                                           bool hovered);

// The overflow icon at the bar's right end: a click toggles the overflow menu. While the menu
// is open the icon is drawn plain and takes no pointer input.
vuvodo::ElementBox render_tab_overflow_menu(const settings::Settings& settings, UpdateStage update,
                                            const vuvodo::MouseStateHandle& mouse_state,
                                            bool menu_open);

}  // namespace vorn::workspace
