#pragma once

#include "app/workspace/workspace_action.h"
#include "ui/elements/hoverable.h"

namespace vorn::workspace {

// A click handler that hands `action` up to the workspace.
vuvodo::Hoverable::ClickCallback dispatch_on_click(WorkspaceAction action);

}  // namespace vorn::workspace
