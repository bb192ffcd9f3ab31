#pragma once

#include <string_view>

#include "app/workspace/empty_panel.h"

namespace vorn::workspace {

// The palette of the launch configurations; it lists none until its module lands.
struct LaunchConfigPalette : EmptyPanel {
  using Event = int;
  static std::string_view ui_name() { return "LaunchConfigPalette"; }
};

}  // namespace vorn::workspace
