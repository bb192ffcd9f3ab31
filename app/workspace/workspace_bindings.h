#pragma once

#include <functional>

#include "ui/core/app.h"

namespace vorn::workspace {

// The feature flags and channel that choose the workspace's bindings, read once at start-up.
struct WorkspaceBindingFlags {
  bool integration_channel = false;
  bool new_mac_menus = false;
  bool launch_configs = false;
  bool notebooks = false;
  bool keybindings_settings = false;
  bool tab_rename = false;
  bool autoupdate = false;
  bool changelog = false;
  bool user_notifications = false;
  bool navigation_palette = false;
  bool command_search = false;
  bool team_workflows = false;

  static WorkspaceBindingFlags current();
};

// Registers the workspace's bindings, named actions and menu-item bindings, in their fixed
// order. `register_global_actions` registers the workspace module's six global actions at
// their place in that order.
void init(const vuvodo::App& app,
          const std::function<void(const vuvodo::App&)>& register_global_actions);
void register_bindings(const vuvodo::App& app, const WorkspaceBindingFlags& flags,
                       const std::function<void(const vuvodo::App&)>& register_global_actions);

}  // namespace vorn::workspace
