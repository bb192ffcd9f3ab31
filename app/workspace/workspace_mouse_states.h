#pragma once

#include "ui/elements/mouse_state.h"

namespace vorn::workspace {

// Hover states of the workspace's own clickable elements; they outlive every frame.
struct WorkspaceMouseStates {
  vuvodo::MouseStateHandle new_tab_button;
  vuvodo::MouseStateHandle tab_overflow_icon;
  vuvodo::MouseStateHandle welcome_tips_pill;
  vuvodo::MouseStateHandle resource_center_item;
  vuvodo::MouseStateHandle banner_main_button;
  vuvodo::MouseStateHandle banner_more_info_button;
};

}  // namespace vorn::workspace
