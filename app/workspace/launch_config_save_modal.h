#pragma once

#include <string_view>

#include "app/workspace/empty_panel.h"

namespace vorn::workspace {

// Saves the current layout as a launch configuration; any of its events closes it.
struct LaunchConfigSaveModal : EmptyPanel {
  struct Close {};
  using Event = Close;
  static std::string_view ui_name() { return "LaunchConfigSaveModal"; }
};

}  // namespace vorn::workspace
