/*
 * Records which pane group and which session are current for the palette; both stay empty until
 * they are set, and the panel behaviour comes from EmptyPanel.
 */
#pragma once

#include <optional>
#include <string_view>

#include "app/workspace/empty_panel.h"
#include "ui/common/entity_id.h"

namespace vorn::workspace {

// The palette of the window's sessions.
struct NavigationPalette : EmptyPanel {
  struct Session {
    vuvodo::EntityId pane_group;
    vuvodo::EntityId pane;
    vuvodo::WindowId window;
  };
  using Event = int;
  static std::string_view ui_name() { return "NavigationPalette"; }

  std::optional<vuvodo::EntityId> current_pane_group;
  std::optional<Session> current_session;
};

}  // namespace vorn::workspace
