#pragma once

#include <optional>
#include <utility>
#include <vector>

#include "app/services/server/usage_event.h"
#include "app/settings/quake_mode_bounds.h"
#include "app/startup/root_view/root_view_arguments.h"
#include "app/startup/root_view/root_view_interface.h"
#include "app/workspace/app_state_snapshot.h"
#include "app/workspace/quake_mode/quake_mode_actions.h"
#include "app/workspace/quake_mode/quake_mode_hotkey.h"
#include "app/workspace/quake_mode/quake_mode_window.h"
#include "app/workspace/resources/global_resource_handles.h"
#include "app/workspace/workspace_args.h"
#include "ui/core/mutable_app_context.h"

// Opening the application's windows: each is a new window whose top view is a root view built
// from what its workspace starts with.
namespace vorn::root_view {

// Opens one window and focuses its root view; none when the platform could not open it.
template <RootViewInterface V>
std::optional<vuvodo::WindowId> open_window(const GlobalResourceHandles& handles,
                                            workspace::NewWorkspaceSource source,
                                            vuvodo::platform::WindowStyle style,
                                            std::optional<vuvodo::RectF> bounds,
                                            vuvodo::MutableAppContext& store) {
  auto added = store.add_window<V>(style, bounds, [&](vuvodo::ViewContext<V>& cx) {
    return V::create(handles, std::move(source), cx);
  });
  if (!added.platform_window) return std::nullopt;
  store.focus(added.window_id, added.root_view.id());
  return added.window_id;
}

template <RootViewInterface V>
void open_empty_window(const GlobalResourceHandles& handles, vuvodo::MutableAppContext& store) {
  (void)open_window<V>(handles, workspace::new_workspace_source::Empty{},
                       vuvodo::platform::WindowStyle::Normal, std::nullopt, store);
}

// "root_view:open_from_restored": the saved windows in their saved order with the active one
// last, so that it ends up in front; a saved hotkey window opens hidden at the hotkey's place.
// Without a saved state (the database could not be read) one new window, and the hotkey is left
// unregistered; with restoration off or nothing saved, one new window.
template <RootViewInterface V>
void open_from_restored(const OpenFromRestoredArg& argument, vuvodo::MutableAppContext& store) {
  const auto snapshot = argument.handles.settings.receiver.read();
  const settings::Settings& settings = *snapshot;
  if (!argument.restored) {
    open_empty_window<V>(argument.handles, store);
    return;
  }
  const settings::QuakeModeSettings& quake = settings.quake_mode_settings;
  quake_mode::sync_quake_mode_hotkey(settings, argument.handles, store);
  const app_state::AppState& state = *argument.restored;
  if (!settings.restore_session || state.windows.empty()) {
    open_empty_window<V>(argument.handles, store);
    return;
  }
  auto restored = [&](const app_state::WindowSnapshot& window) {
    return workspace::new_workspace_source::Restored{window, state.block_lists};
  };
  auto open_saved = [&](const app_state::WindowSnapshot& window) {
    std::optional<vuvodo::RectF> bounds;
    if (window.bounds) bounds = workspace::to_rect(*window.bounds);
    (void)open_window<V>(argument.handles, restored(window), vuvodo::platform::WindowStyle::Normal,
                         bounds, store);
  };
  std::optional<std::size_t> deferred;
  for (std::size_t index = 0; index < state.windows.size(); ++index) {
    const app_state::WindowSnapshot& window = state.windows[index];
    if (window.quake_mode) {
      const vuvodo::RectF bounds = settings::calculate_quake_mode_bounds_from_settings(
          quake, quake_mode::quake_mode_screen(*store.platform, quake));
      if (auto opened = open_window<V>(argument.handles, restored(window),
                                       vuvodo::platform::WindowStyle::Pinned, bounds, store)) {
        store.perform_window_command(*opened, vuvodo::platform::WindowCommand::Hide);
        quake_mode::set_quake_mode(quake_mode::QuakeModeHidden{*opened});
      }
    } else if (state.active_window_index == index) {
      deferred = index;
    } else {
      open_saved(window);
    }
  }
  if (deferred) open_saved(state.windows[*deferred]);
}

// "root_view:open_launch_config": one window per window of the configuration, in order, or one
// new window when it has none.
template <RootViewInterface V>
void open_launch_config(const OpenLaunchConfigArg& argument, vuvodo::MutableAppContext& store) {
  if (argument.config.windows.empty()) {
    open_empty_window<V>(argument.handles, store);
  }
  for (const launch_config::WindowTemplate& window : argument.config.windows) {
    (void)open_window<V>(argument.handles, workspace::new_workspace_source::Template{window.tabs},
                         vuvodo::platform::WindowStyle::Normal, std::nullopt, store);
  }
  server::send_usage_event_detached(telemetry::events::OpenLaunchConfig{}, *store.background,
                                    *argument.handles.server_api);
}

}  // namespace vorn::root_view
