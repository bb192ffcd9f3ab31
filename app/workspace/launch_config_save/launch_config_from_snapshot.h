#pragma once

#include <string>

#include "app/settings/launch_config/launch_config.h"
#include "app/workspace/persistence/app_state.h"

namespace vorn::launch_config_save {

// The layout of the open windows as a configuration named `name`: the hotkey window is left
// out, pane sizes, focus and remote directories are dropped.
launch_config::LaunchConfig launch_config_from_snapshot(std::string name,
                                                        const app_state::AppState& state);

launch_config::PaneTemplateType pane_template(const app_state::PaneNodeSnapshot& node);

}  // namespace vorn::launch_config_save
