#pragma once

#include "app/workspace/pane_group/pane_sessions.h"
#include "app/workspace/pane_group/pane_tree.h"
#include "app/workspace/persistence/app_state.h"

namespace vorn::pane_group {

// The saved form of a subtree: its layout and, per pane, the uuid, the local working directory
// and whether it is `focused_pane`. A pane without a session is saved under a new uuid.
app_state::PaneNodeSnapshot snapshot_for_node(const PaneNode& node, const PaneSessions& sessions,
                                              PaneId focused_pane);

}  // namespace vorn::pane_group
