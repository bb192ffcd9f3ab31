#pragma once

#include <optional>
#include <utility>
#include <variant>

#include "app/pane_group/existing_directory.h"
#include "app/resources/global_resource_handles.h"
#include "app/root_view/root_view_arguments.h"
#include "app/root_view/root_view_interface.h"
#include "app/root_view/window_actions.h"
#include "base/unique_function.h"
#include "ui/core/action_registry.h"
#include "ui/core/app.h"

namespace vorn::root_view {

// The handlers of the process-wide actions that belong to the window-opening code and to the
// quake-mode window; every one is required.
struct GlobalActionHandlers {
  base::UniqueFunction<void(const OpenFromRestoredArg&, vuvodo::MutableAppContext&)>
      open_from_restored;
  base::UniqueFunction<void(const OpenLaunchConfigArg&, vuvodo::MutableAppContext&)>
      open_launch_config;
  base::UniqueFunction<void(const GlobalResourceHandles&, vuvodo::MutableAppContext&)>
      toggle_quake_mode_window;
  base::UniqueFunction<void(const ActiveWindowChange&, vuvodo::MutableAppContext&)>
      update_quake_mode_state;
  base::UniqueFunction<void(const FitQuakeModeWindow&, vuvodo::MutableAppContext&)>
      fit_quake_mode_window_within_active_screen;
};

// A new window whose top view is a new root view, its workspace made from `source`.
template <RootViewInterface V>
void open_new_window(const GlobalResourceHandles& handles, workspace::NewWorkspaceSource source,
                     vuvodo::MutableAppContext& store) {
  (void)store.add_window<V>(
      vuvodo::platform::WindowStyle::Normal, std::nullopt,
      [&](vuvodo::ViewContext<V>& cx) { return V::create(handles, std::move(source), cx); });
}

// Registers, once at start-up, the seven process-wide and the six per-window "root_view:"
// actions. Each checks its argument's type first: a dispatch with another type runs nothing and
// logs "Could not downcast argument for action " and the name.
template <RootViewInterface V>
void init(const vuvodo::App& app, GlobalActionHandlers handlers) {
  app.add_global_action<OpenFromRestoredArg>("root_view:open_from_restored",
                                             std::move(handlers.open_from_restored));
  app.add_global_action<GlobalResourceHandles>(
      "root_view:open_new",
      [](const GlobalResourceHandles& handles, vuvodo::MutableAppContext& store) {
        open_new_window<V>(handles, workspace::new_workspace_source::Empty{}, store);
      });
  app.add_global_action<OpenPath>(
      "root_view:open_new_from_path",
      [](const OpenPath& argument, vuvodo::MutableAppContext& store) {
        // The path only when it is a directory.
        open_new_window<V>(
            argument.handles,
            workspace::new_workspace_source::Path{pane_group::existing_directory(argument.path)},
            store);
      });
  app.add_global_action<OpenLaunchConfigArg>("root_view:open_launch_config",
                                             std::move(handlers.open_launch_config));
  app.add_global_action<GlobalResourceHandles>("root_view:toggle_quake_mode_window",
                                               std::move(handlers.toggle_quake_mode_window));
  app.add_global_action<ActiveWindowChange>("root_view:update_quake_mode_state",
                                            std::move(handlers.update_quake_mode_state));
  app.add_global_action<FitQuakeModeWindow>(
      "root_view:fit_quake_mode_window_within_active_screen",
      std::move(handlers.fit_quake_mode_window_within_active_screen));

  using Cx = vuvodo::ViewContext<V>;
  app.add_action<V, std::monostate>("root_view:sign_out", [](V& root, const std::monostate&,
                                                             Cx& cx) { return root.sign_out(cx); });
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
  app.add_action<V, SessionPath>("root_view:add_session_at_path", add_session_at_path<V>);
  app.add_action<V, PaneViewLocator>("root_view:handle_pane_navigation_event", go_to_pane<V>);
}

}  // namespace vorn::root_view
