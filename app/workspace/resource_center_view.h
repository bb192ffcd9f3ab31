#pragma once

#include <optional>
#include <string_view>

#include "app/workspace/empty_panel.h"
#include "app/workspace/tips/tips_completed.h"

namespace vorn::workspace {

// The resource-center side panel; any of its events closes it.
struct ResourceCenterView : EmptyPanel {
  struct Close {};
  using Event = Close;
  static std::string_view ui_name() { return "ResourceCenterView"; }

  std::optional<tips::TipsActionTarget> action_target;
};

}  // namespace vorn::workspace
