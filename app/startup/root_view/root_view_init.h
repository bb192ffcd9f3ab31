/*
 * Ties each action name to code that works on a root view of type V, so a test can put its own
 * small view behind the same names. The global actions registered here directly carry the resource
 * handles in their argument, because no window need exist when they run, and they open windows
 * through open_window or open_empty_window. Window actions receive the root view they were
 * dispatched to.
 */
#pragma once

#include <optional>
#include <utility>
#include <variant>

#include "app/startup/root_view/open_windows.h"
#include "app/startup/root_view/root_view_arguments.h"
#include "app/startup/root_view/root_view_interface.h"
#include "app/startup/root_view/window_actions.h"
#include "app/workspace/pane_group/existing_directory.h"
#include "app/workspace/quake_mode/quake_mode_actions.h"
#include "app/workspace/resources/global_resource_handles.h"
#include "ui/core/action_registry.h"
#include "ui/core/app.h"

namespace vorn::root_view {

// Registers, once at start-up, the seven process-wide and the seven per-window "root_view:"
// actions. Each checks its argument's type first: a dispatch with another type runs nothing and
// logs "Could not downcast argument for action " and the name.
template <RootViewInterface V>
void init(const vuvodo::App& app) {
  app.add_global_action<OpenFromRestoredArg>("root_view:open_from_restored", open_from_restored<V>);
  app.add_global_action<GlobalResourceHandles>(
      "root_view:open_new",
      [](const GlobalResourceHandles& handles, vuvodo::MutableAppContext& store) {
        open_empty_window<V>(handles, store);
      });
  // A path to a file or to nothing still opens a window, whose view is then created without a
  // directory.
  app.add_global_action<OpenPath>(
      "root_view:open_new_from_path",
      [](const OpenPath& argument, vuvodo::MutableAppContext& store) {
        // The path only when it is a directory.
        (void)open_window<V>(
            argument.handles,
            workspace::new_workspace_source::Path{pane_group::existing_directory(argument.path)},
            vuvodo::platform::WindowStyle::Normal, std::nullopt, store);
      });
  app.add_global_action<OpenLaunchConfigArg>("root_view:open_launch_config", open_launch_config<V>);
  // Adds the remaining three global actions. The quake mode code takes a function to open its
  // window, so it need not know V; the result goes back to it.
  quake_mode::register_quake_mode_actions(
      app, [](vuvodo::MutableAppContext& store, vuvodo::RectF bounds,
              const GlobalResourceHandles& handles) {
        return open_window<V>(handles, workspace::new_workspace_source::Empty{},
                              vuvodo::platform::WindowStyle::Pinned, bounds, store);
      });

  using Cx = vuvodo::ViewContext<V>;
  // std::monostate marks an action with no argument, yet the sender must still pass one, or the
  // type check refuses the dispatch.
  app.add_action<V, std::monostate>("root_view:sign_out", [](V& root, const std::monostate&,
                                                             Cx& cx) { return root.sign_out(cx); });
  app.add_action<V, std::monostate>(
      kStoredUserRestoredAction,
      [](V& root, const std::monostate&, Cx& cx) { return root.take_stored_user(cx); });
  app.add_action<V, AuthUrl>(
      "root_view:handle_incoming_auth_url",
      [](V& root, const AuthUrl& url, Cx& cx) { return root.handle_incoming_auth_url(url, cx); });
  app.add_action<V, std::monostate>(
      "root_view:open_team_settings_menu",
      [](V& root, const std::monostate&, Cx& cx) { return root.open_team_settings_menu(cx); });
  app.add_action<V, PaneViewLocator>("root_view:handle_notification_click",
                                     [](V& root, const PaneViewLocator& pane, Cx& cx) {
                                       return root.handle_notification_click(pane, cx);
                                     });
  // This function and go_to_pane also show the window. Without a workspace this one only logs a
  // warning, while go_to_pane still shows the window and leaves out the focus.
  app.add_action<V, SessionPath>("root_view:add_session_at_path", add_session_at_path<V>);
  app.add_action<V, PaneViewLocator>("root_view:handle_pane_navigation_event", go_to_pane<V>);
}

}  // namespace vorn::root_view
