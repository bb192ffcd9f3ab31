#pragma once

#include <vector>

#include "app/widgets/menu/menu_item.h"
#include "app/workspace/workspace_action.h"
#include "app/workspace/workspace_render_update_status.h"

namespace vorn::workspace {

// The rows of the menu behind the tab bar's overflow icon: the version and update rows (with
// the `Autoupdate` flag, on channels that show them), then settings, invitations, links,
// the changelog (with the `Changelog` flag) and feedback.
std::vector<menu::MenuItem<WorkspaceAction>> tab_bar_overflow_menu_items(
    const UpdateStatus& update);

}  // namespace vorn::workspace
