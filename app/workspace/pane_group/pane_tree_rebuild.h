#pragma once

#include <cstddef>
#include <optional>

#include "app/settings/launch_config/launch_config.h"
#include "app/workspace/pane_group/pane_sessions.h"
#include "app/workspace/pane_group/pane_tree.h"
#include "app/workspace/persistence/app_state.h"

namespace vorn::pane_group {

// A tree built with a new session in every pane.
struct BuiltPaneTree {
  PaneNode root;
  std::size_t pane_count = 0;
  // The pane to focus, when the layout names one.
  std::optional<PaneId> active_pane;
};

// Rebuilds a saved tree: the same layout and flexes, every pane under its saved uuid, fed with
// the blocks stored for that uuid and started in its saved directory while that still exists.
// The first active leaf in tree order wins. A layout that yields no pane gets one new pane.
BuiltPaneTree restore_pane_tree(const app_state::PaneNodeSnapshot& snapshot,
                                const app_state::BlockLists& block_lists, PaneSessions& sessions);

// Builds a launch configuration's tree: every branch shares its space equally, every pane gets
// a new uuid and runs its commands joined by " && " once its shell is ready, unless the folder
// it names does not exist. Only the first pane
// of the tree, reached through first children, may be active, and only when `may_hold_active`.
// A layout that yields no pane gets one new pane.
BuiltPaneTree pane_tree_from_template(const launch_config::PaneTemplateType& layout,
                                      PaneSessions& sessions, bool may_hold_active);

}  // namespace vorn::pane_group
