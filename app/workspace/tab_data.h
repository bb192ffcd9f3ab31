#pragma once

#include <optional>

#include "app/settings/theme/terminal_colors.h"
#include "app/workspace/pane_group/pane_group.h"
#include "ui/core/handles.h"
#include "ui/elements/mouse_state.h"

namespace vorn::workspace {

// One tab of a window: its pane group, the hover states of the tab and of its close button, and
// the colour the user gave it.
struct TabData {
  vuvodo::ViewHandle<pane_group::PaneGroup> pane_group;
  vuvodo::MouseStateHandle tab_mouse_state = {};
  vuvodo::MouseStateHandle close_button_mouse_state = {};
  std::optional<theme::AnsiColorIdentifier> color = std::nullopt;
};

}  // namespace vorn::workspace
