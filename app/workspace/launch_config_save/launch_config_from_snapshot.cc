/*
 * Turns a snapshot of the open windows into a launch configuration, window by window and tab by
 * tab. Each tab's pane tree is copied by pane_template(), which calls itself for the children of a
 * split, so the nesting and the order of panes are kept.
 */
#include "app/workspace/launch_config_save/launch_config_from_snapshot.h"

#include <utility>

namespace vorn::launch_config_save {

launch_config::PaneTemplateType pane_template(const app_state::PaneNodeSnapshot& node) {
  if (const auto* leaf = std::get_if<app_state::PaneLeafSnapshot>(&node.node)) {
    // A pane without a known directory gets an empty one.
    return {launch_config::PaneTemplate{leaf->cwd.value_or(""), {}}};
  }
  const auto& branch = std::get<app_state::PaneBranchSnapshot>(node.node);
  launch_config::PaneBranchTemplate out;
  out.split_direction = branch.axis == app_state::Axis::Horizontal
                            ? launch_config::SplitDirection::Horizontal
                            : launch_config::SplitDirection::Vertical;
  for (const app_state::PaneChildSnapshot& child : branch.children) {
    out.panes.push_back(pane_template(child.node));
  }
  return {std::move(out)};
}

launch_config::LaunchConfig launch_config_from_snapshot(std::string name,
                                                        const app_state::AppState& state) {
  launch_config::LaunchConfig config{std::move(name), {}};
  for (const app_state::WindowSnapshot& window : state.windows) {
    // If the hotkey window is the only one, the configuration has no windows.
    if (window.quake_mode) continue;
    launch_config::WindowTemplate out;
    for (const app_state::TabSnapshot& tab : window.tabs) {
      // Title and colour are passed on as they are, including when unset.
      out.tabs.push_back({tab.custom_title, pane_template(tab.root), tab.color});
    }
    config.windows.push_back(std::move(out));
  }
  return config;
}

}  // namespace vorn::launch_config_save
