#pragma once

#include "app/settings/settings.h"
#include "app/workspace/resources/global_resource_handles.h"
#include "ui/core/mutable_app_context.h"

namespace vorn::quake_mode {

inline constexpr std::string_view kToggleQuakeModeWindowAction =
    "root_view:toggle_quake_mode_window";

// The one owner of the hotkey's grab for the whole process: leaves registered exactly the
// keystroke the settings give while the hotkey window is on, and nothing while it is off, so no
// page of any window can leave a stale grab behind.
void sync_quake_mode_hotkey(const settings::Settings& settings,
                            const GlobalResourceHandles& handles, vuvodo::MutableAppContext& cx);

}  // namespace vorn::quake_mode
