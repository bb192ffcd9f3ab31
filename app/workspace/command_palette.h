#pragma once

#include <optional>
#include <string_view>
#include <utility>

#include "app/workspace/empty_panel.h"
#include "ui/common/entity_id.h"

namespace vorn::workspace {

// The palette of the actions available where the focus was when it opened.
struct CommandPalette : EmptyPanel {
  using Event = int;
  static std::string_view ui_name() { return "CommandPalette"; }

  // The window and the view whose actions are listed.
  std::optional<std::pair<vuvodo::WindowId, vuvodo::EntityId>> actions_owner;
};

}  // namespace vorn::workspace
