#pragma once

#include <memory>
#include <vector>

#include "app/settings/launch_config/launch_config.h"
#include "app/workspace/app_menus/menu_host.h"
#include "ui/core/app.h"
#include "ui/menus/menu_bar.h"

namespace vorn::app_menus {

// One item per launch configuration, in list order, titled by its name: it opens the
// configuration's windows through "root_view:open_launch_config", then saves the layout.
std::vector<vuvodo::platform::MenuItem> make_launch_config_menu_items(
    const vuvodo::App& app, const std::shared_ptr<MenuHost>& host,
    const std::vector<launch_config::LaunchConfig>& configs);

// Appends "New Window" (cmd-n), "New Tab" (cmd-t) and, while `LaunchConfigs` is on and at least
// one configuration exists, the "Launch Configurations" submenu.
void make_new_elements_menu_items(std::vector<vuvodo::platform::MenuItem>& items,
                                  const vuvodo::App& app, const std::shared_ptr<MenuHost>& host,
                                  const std::vector<launch_config::LaunchConfig>& configs);

}  // namespace vorn::app_menus
