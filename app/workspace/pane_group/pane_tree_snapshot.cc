/*
 * Turns a live pane tree into its saved form by depth-first recursion. Branches keep their axis,
 * child order and flexes, and the recursion ends at the leaves, whose data comes from the
 * sessions.
 */
#include "app/workspace/pane_group/pane_tree_snapshot.h"

#include <utility>

#include "app/workspace/pane_group/pane_uuid.h"
#include "base/logging.h"

namespace vorn::pane_group {

app_state::PaneNodeSnapshot snapshot_for_node(const PaneNode& node, const PaneSessions& sessions,
                                              PaneId focused_pane) {
  if (const PaneBranch* branch = node.branch()) {
    app_state::PaneBranchSnapshot saved{branch->axis, {}};
    saved.children.reserve(branch->children.size());
    for (const PaneChild& child : branch->children) {
      saved.children.push_back({child.flex, snapshot_for_node(child.node, sessions, focused_pane)});
    }
    return {std::move(saved)};
  }
  // Each node must be a branch or a leaf: the dereference relies on a pane being there.
  const PaneId pane = *node.pane();
  const bool is_active = pane == focused_pane;
  if (std::optional<SavedSession> session = sessions.saved_session(pane)) {
    return {app_state::PaneLeafSnapshot{std::move(session->uuid), std::move(session->local_cwd),
                                        is_active}};
  }
  // The leaf is written even without a session, so the layout is still saved whole.
  base::logger("vorn::pane_group")
      ->error("Failed to get session data for pane, so used a new uuid");
  return {app_state::PaneLeafSnapshot{new_pane_uuid(), std::nullopt, is_active}};
}

}  // namespace vorn::pane_group
