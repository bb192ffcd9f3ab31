/*
 * Builds a live pane tree, with a session for each leaf, from either a saved snapshot or a launch
 * configuration template. Both paths recurse depth first, create sessions through
 * leaf_with_session and join the results in assemble_branch, which also adds up the panes and
 * picks the active one. A subtree without panes travels upwards as nullopt and is dropped by its
 * parent. Only when the whole layout comes back empty does or_new_pane step in, so callers receive
 * a tree with at least one pane.
 */
#include "app/workspace/pane_group/pane_tree_rebuild.h"

#include <cmath>
#include <string>
#include <utility>
#include <vector>

#include "app/workspace/pane_group/existing_directory.h"
#include "app/workspace/pane_group/pane_uuid.h"
#include "base/logging.h"

namespace vorn::pane_group {
namespace {

// The static logger is created on the first call and reused by the later ones.
auto pane_tree_rebuild_log() {
  static auto logger = base::logger("vorn::pane_group");
  return logger;
}

// In a shell, && runs the next command only if the one before it succeeded.
constexpr const char* kCommandSeparator = " && ";

// A damaged database can hold any number as a flex; the layout needs a positive finite one.
PaneFlex usable_flex(PaneFlex flex) {
  // The isfinite test catches NaN and infinity, the comparison catches 0 and negatives such as -2;
  // a small value like 0.25 is kept.
  return std::isfinite(flex) && flex > 0 ? flex : kNewPaneFlex;
}

// The rebuilt children of one branch, each with the flex it is to have.
using BuiltChildren = std::vector<std::pair<PaneFlex, std::optional<BuiltPaneTree>>>;

// Joins rebuilt children into a branch. Children without panes are left out, so that every
// branch keeps two or more children; a branch left with one child is that child.
std::optional<BuiltPaneTree> assemble_branch(Axis axis, BuiltChildren built) {
  std::vector<PaneChild> children;
  std::size_t pane_count = 0;
  std::optional<PaneId> active_pane;
  for (auto& [flex, child] : built) {
    if (!child) {
      continue;
    }
    pane_count += child->pane_count;
    // Children arrive in tree order, so the first active pane stays and later ones are only
    // logged.
    if (child->active_pane && active_pane) {
      pane_tree_rebuild_log()->error("Restored pane has more than one focused pane.");
    } else if (child->active_pane) {
      active_pane = child->active_pane;
    }
    children.push_back({flex, std::move(child->root)});
  }
  if (children.empty()) {
    return std::nullopt;
  }
  // A lone child loses the flex it had in this branch and takes the one the parent holds for the
  // branch: V[1 a, 0.3 H[0.5 b]] becomes V[1 a, 0.3 b].
  PaneNode root = children.size() == 1 ? std::move(children.front().node)
                                       : PaneNode{PaneBranch(axis, std::move(children))};
  return BuiltPaneTree{std::move(root), pane_count, active_pane};
}

BuiltPaneTree leaf_with_session(PaneSessions& sessions, NewSession session) {
  // The flag has to be read before the session is moved into create_session.
  const bool active = session.active;
  const PaneId pane = sessions.create_session(std::move(session));
  return {PaneNode::leaf(pane), 1, active ? std::optional<PaneId>(pane) : std::optional<PaneId>()};
}

// A tab needs a pane: a layout without any gets one new pane in the default directory.
BuiltPaneTree or_new_pane(std::optional<BuiltPaneTree> tree, PaneSessions& sessions) {
  if (tree) {
    return std::move(*tree);
  }
  pane_tree_rebuild_log()->warn("the layout holds no pane, so the tab starts with a new one");
  return leaf_with_session(sessions, NewSession{.uuid = new_pane_uuid(), .active = true});
}

std::optional<BuiltPaneTree> restore_node(const app_state::PaneNodeSnapshot& snapshot,
                                          const app_state::BlockLists& block_lists,
                                          PaneSessions& sessions) {
  if (const auto* branch = std::get_if<app_state::PaneBranchSnapshot>(&snapshot.node)) {
    BuiltChildren built;
    built.reserve(branch->children.size());
    for (const auto& [flex, child] : branch->children) {
      built.emplace_back(usable_flex(flex), restore_node(child, block_lists, sessions));
    }
    return assemble_branch(branch->axis, std::move(built));
  }
  const auto& leaf = std::get<app_state::PaneLeafSnapshot>(snapshot.node);
  NewSession session{.uuid = leaf.uuid,
                     .start_directory = existing_directory(leaf.cwd.value_or("")),
                     .active = leaf.is_active};
  // The database lists every saved pane, also those without blocks kept: they start empty.
  if (auto blocks = block_lists.find(leaf.uuid);
      blocks != block_lists.end() && !blocks->second.empty()) {
    session.restored_blocks = blocks->second;
  }
  return leaf_with_session(sessions, std::move(session));
}

std::optional<std::string> pending_command(
    const std::vector<launch_config::CommandTemplate>& commands) {
  // No commands gives nullopt rather than an empty string, so a set value means there is something
  // to run.
  if (commands.empty()) {
    return std::nullopt;
  }
  std::string joined = commands.front().exec;
  for (std::size_t i = 1; i < commands.size(); ++i) {
    joined += kCommandSeparator;
    joined += commands[i].exec;
  }
  return joined;
}

std::optional<BuiltPaneTree> template_node(const launch_config::PaneTemplateType& layout,
                                           PaneSessions& sessions, bool may_hold_active) {
  if (const auto* branch = std::get_if<launch_config::PaneBranchTemplate>(&layout.node)) {
    // The share counts children that later turn out to hold no pane. With three children of which
    // one is empty, the other two keep 1/3 each, which still lays out as equal halves. For a
    // branch without children the value goes unused.
    const PaneFlex share = 1.0F / static_cast<PaneFlex>(branch->panes.size());
    BuiltChildren built;
    built.reserve(branch->panes.size());
    for (std::size_t i = 0; i < branch->panes.size(); ++i) {
      // The permission passes down through first children only, so at most one leaf can get it. If
      // that path ends in a branch without panes, no pane is marked active.
      built.emplace_back(share,
                         template_node(branch->panes[i], sessions, may_hold_active && i == 0));
    }
    const Axis axis = branch->split_direction == launch_config::SplitDirection::Horizontal
                          ? Axis::Horizontal
                          : Axis::Vertical;
    return assemble_branch(axis, std::move(built));
  }
  const auto& pane = std::get<launch_config::PaneTemplate>(layout.node);
  NewSession session{.uuid = new_pane_uuid(),
                     .start_directory = existing_directory(pane.cwd),
                     .active = may_hold_active};
  // Commands written for one folder must not run in another.
  if (!pane.cwd.empty() && !session.start_directory) {
    session.missing_directory = pane.cwd;
  } else {
    session.pending_command = pending_command(pane.commands);
  }
  return leaf_with_session(sessions, std::move(session));
}

}  // namespace

BuiltPaneTree restore_pane_tree(const app_state::PaneNodeSnapshot& snapshot,
                                const app_state::BlockLists& block_lists, PaneSessions& sessions) {
  return or_new_pane(restore_node(snapshot, block_lists, sessions), sessions);
}

BuiltPaneTree pane_tree_from_template(const launch_config::PaneTemplateType& layout,
                                      PaneSessions& sessions, bool may_hold_active) {
  return or_new_pane(template_node(layout, sessions, may_hold_active), sessions);
}

}  // namespace vorn::pane_group
