#pragma once

#include "ui/elements/mouse_state.h"

namespace vorn::workspace {

// Pointer states of the window's own buttons; the workspace keeps them so that hover survives
// the element tree being rebuilt every frame.
struct WorkspaceMouseStates {
  vuvodo::MouseStateHandle new_tab_button{};
  vuvodo::MouseStateHandle tab_bar_overflow_button{};
  vuvodo::MouseStateHandle welcome_tips_pill{};
  vuvodo::MouseStateHandle resource_center_button{};
  vuvodo::MouseStateHandle autoupdate_banner_button{};
  vuvodo::MouseStateHandle autoupdate_banner_more_info{};
};

}  // namespace vorn::workspace
