#pragma once

#include <memory>
#include <vector>

#include "app/config/channel_state.h"
#include "app/settings/launch_config/launch_config.h"
#include "app/workspace/app_menus/menu_host.h"
#include "app/workspace/app_menus/setting_toggle_items.h"
#include "ui/core/app.h"
#include "ui/menus/menu_bar.h"

namespace vorn::app_menus {

// What the menu bar is built from besides the application.
struct MenuBarSources {
  SettingsChannel settings;
  std::shared_ptr<MenuHost> host;
  // The launch configurations known at start-up.
  std::vector<launch_config::LaunchConfig> launch_configs;
  // The release channel's switch for the sign-out items.
  bool show_sign_out = channel::ChannelState::show_signout_menu_item();
};

// The application's menus, built once at start-up: the current layout of eight menus while
// `NewMacMenus` is on, else the compact one of six. The feature flags, the release channel's
// sign-out switch, the welcome-block switch and the launch configurations are read only now;
// later changes reach the items only through their updaters. Nothing runs while it builds.
vuvodo::platform::MenuBar menu_bar(const vuvodo::App& app, const MenuBarSources& sources);

// The application menu ("Vorn") of the current layout.
vuvodo::platform::Menu make_app_menu(const vuvodo::App& app, const MenuBarSources& sources);

}  // namespace vorn::app_menus
