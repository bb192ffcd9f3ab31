/*
 * Builds the menu items that open a new window, a new tab or a launch configuration, and appends
 * them to the caller's list. The window-opening closures hold the application weakly and lock it
 * when chosen, so one that outlives the application does nothing. They dispatch the opening action
 * first and the save action second, whereas the tab item goes through the custom-action dispatcher
 * and requests no save here.
 */
#include "app/workspace/app_menus/new_elements_items.h"

#include <utility>

#include "app/config/flag_states.h"
#include "app/workspace/app_menus/global_action_dispatch.h"
#include "app/workspace/app_menus/updateable_custom_item.h"
#include "app/workspace/app_menus/weak_app.h"

namespace vorn::app_menus {
namespace {

using vuvodo::platform::CustomMenuItem;
using vuvodo::platform::MenuItem;
using vuvodo::platform::MenuItemProperties;

// Leaves the item's properties as they were set at creation, for entries whose title and state do
// not depend on anything live.
void no_update(MenuItemProperties&) {}

// Every window-opening item records the new layout afterwards, when there is a writer.
void save_app(const vuvodo::App& app, const MenuHost& host) {
  if (std::optional<vuvodo::AnyBox> sender = host.save_app_argument()) {
    dispatch_boxed_global_action(app, "workspace:save_app", *sender);
  }
}

}  // namespace

std::vector<MenuItem> make_launch_config_menu_items(
    const vuvodo::App& app, const std::shared_ptr<MenuHost>& host,
    const std::vector<launch_config::LaunchConfig>& configs) {
  std::vector<MenuItem> items;
  for (const launch_config::LaunchConfig& config : configs) {
    // The configuration is copied into the closure, so the item keeps opening the one it was built
    // from even if the caller's list later changes or goes away.
    auto open = [weak = WeakApp(app), host, config] {
      if (std::optional<vuvodo::App> app = weak.lock()) {
        dispatch_boxed_global_action(*app, "root_view:open_launch_config",
                                     host->open_launch_config_argument(config));
        save_app(*app, *host);
      }
    };
    items.push_back(
        {CustomMenuItem::create(config.name, std::move(open), no_update, std::nullopt)});
  }
  return items;
}

void make_new_elements_menu_items(std::vector<MenuItem>& items, const vuvodo::App& app,
                                  const std::shared_ptr<MenuHost>& host,
                                  const std::vector<launch_config::LaunchConfig>& configs) {
  auto open_new = [weak = WeakApp(app), host] {
    if (std::optional<vuvodo::App> app = weak.lock()) {
      dispatch_boxed_global_action(*app, "root_view:open_new", host->open_new_argument());
      save_app(*app, *host);
    }
  };
  // Parsed, so that the item holds the keys pressed for cmd-n (Ctrl+Shift+N), which is what the
  // key-equivalent router compares a key-down with.
  items.push_back({CustomMenuItem::create("New Window", std::move(open_new), nullptr,
                                          *vuvodo::Keystroke::parse("cmd-n"))});
  items.push_back(fixed_custom_item("New Tab", custom_shortcut(keyboard::CustomAction::NewTab),
                                    keyboard::CustomAction::NewTab, app));
  // With the flag off, or with an empty list below, the caller gains just the two items above.
  // With the flag on and three configurations it gains a third item, which holds three children.
  if (!features::is_enabled(features::FeatureFlag::LaunchConfigs)) {
    return;
  }
  std::vector<MenuItem> launch_items = make_launch_config_menu_items(app, host, configs);
  if (launch_items.empty()) {
    return;
  }
  // The parent entry has an empty action and no key, since it serves only to carry its children.
  CustomMenuItem submenu = CustomMenuItem::create(
      "Launch Configurations", [] {}, no_update, std::nullopt);
  submenu.submenu = std::move(launch_items);
  items.push_back({std::move(submenu)});
}

}  // namespace vorn::app_menus
