#pragma once

#include <string_view>

#include "app/workspace/empty_panel.h"

namespace vorn::workspace {

// Announces an earned theme; any of its events means the user is done with it.
struct RewardView : EmptyPanel {
  struct Done {};
  using Event = Done;
  static std::string_view ui_name() { return "RewardView"; }

  bool was_referred = false;
};

}  // namespace vorn::workspace
