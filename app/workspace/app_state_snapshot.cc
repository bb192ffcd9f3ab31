/*
 * Captures the layout of the open windows as plain data for saving, and converts window bounds to
 * and from their stored form. The snapshot visits windows in sorted id order, skips those without
 * a workspace, and for the rest records bounds, tabs and the quake-mode mark.
 */
#include "app/workspace/app_state_snapshot.h"

#include <algorithm>
#include <optional>
#include <vector>

#include "app/workspace/quake_mode/quake_mode_window.h"
#include "app/workspace/workspace.h"

namespace vorn::workspace {

// Stores two corners, not an origin and a size: a window at (10, 20) measuring 800 by 600 becomes
// 10, 20, 810, 620.
app_state::WindowBounds to_window_bounds(const vuvodo::RectF& bounds) {
  return {bounds.min.x, bounds.min.y, bounds.max.x, bounds.max.y};
}

vuvodo::RectF to_rect(const app_state::WindowBounds& bounds) {
  return {{bounds.origin_x, bounds.origin_y}, {bounds.far_x, bounds.far_y}};
}

app_state::AppState get_app_state(vuvodo::MutableAppContext& cx) {
  const std::optional<vuvodo::WindowId> active = cx.platform->active_window_id();
  const std::optional<vuvodo::WindowId> quake = quake_mode::quake_mode_window_id();
  app_state::AppState state;
  // In the order the windows opened, which the next start restores them in; the map's own
  // order is its hashing's.
  std::vector<vuvodo::WindowId> window_ids;
  for (const auto& entry : cx.windows) window_ids.push_back(entry.first);
  std::sort(window_ids.begin(), window_ids.end());
  for (const vuvodo::WindowId window_id : window_ids) {
    auto workspaces = cx.views_of_type<Workspace>(window_id);
    if (!workspaces || workspaces->empty()) continue;
    // Only the first workspace of a window is recorded.
    const Workspace& workspace = cx.view(workspaces->front());
    app_state::WindowSnapshot snapshot;
    // Bounds stay unset both when the window has no entry and when its entry holds no value.
    if (auto bounds = cx.window_bounds.find(window_id);
        bounds != cx.window_bounds.end() && bounds->second) {
      snapshot.bounds = to_window_bounds(*bounds->second);
    }
    snapshot.active_tab_index = workspace.active_tab_index();
    // An empty `quake` compares unequal to any id, so without such a window this is false.
    snapshot.quake_mode = quake == window_id;
    for (const TabData& tab : workspace.tabs()) {
      const pane_group::PaneGroup& group = cx.view(tab.pane_group);
      snapshot.tabs.push_back(app_state::TabSnapshot{
          .custom_title = group.custom_title(), .root = group.snapshot(cx), .color = tab.color});
    }
    // Must precede the push, while the size is still this window's index. It counts recorded
    // windows only: if the first of three is skipped and the third is active, the index is 1.
    if (active == window_id) state.active_window_index = state.windows.size();
    state.windows.push_back(std::move(snapshot));
  }
  return state;
}

}  // namespace vorn::workspace
