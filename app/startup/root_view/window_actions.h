#pragma once

#include <optional>

#include "app/startup/root_view/root_view_arguments.h"
#include "app/startup/root_view/root_view_interface.h"
#include "app/startup/root_view/show_window.h"
#include "app/workspace/pane_group/existing_directory.h"
#include "app/workspace/quake_mode/quake_mode_window.h"
#include "base/logging.h"

// The two window actions the root view does not handle itself.
namespace vorn::root_view {

// "root_view:add_session_at_path": a new tab in that directory (none when it is not one), then
// the window comes to the front. Before the workspace exists only a warning is logged.
template <RootViewInterface V>
bool add_session_at_path(V& root, const SessionPath& argument, vuvodo::ViewContext<V>& cx) {
  if (!root.has_workspace()) {
    base::logger("vorn::root_view")
        ->warn("Auth not complete before trying to add new session at path");
    return true;
  }
  root.add_tab_with_path(pane_group::existing_directory(argument.path), cx);
  show_window_and_focus_app(cx.app(), cx.window_id());
  return true;
}

// "root_view:handle_pane_navigation_event": a pane of the quake window makes it the open and
// active one; the window comes to the front and, once the workspace exists, the pane takes the
// focus.
template <RootViewInterface V>
bool go_to_pane(V& root, const PaneViewLocator& pane, vuvodo::ViewContext<V>& cx) {
  quake_mode::with_quake_mode_state([&](quake_mode::QuakeModeState& state) {
    if (quake_mode::quake_mode_window_id(state) == cx.window_id()) {
      state = quake_mode::QuakeModeOpen{cx.window_id()};
    }
  });
  show_window_and_focus_app(cx.app(), cx.window_id());
  if (root.has_workspace()) root.focus_pane(pane, cx);
  return true;
}

}  // namespace vorn::root_view
