#pragma once

#include <memory>
#include <vector>

#include "app/workspace/app_menus/menu_host.h"
#include "ui/core/app.h"
#include "ui/menus/menu_bar.h"

namespace vorn::app_menus {

// "Select Next Tab" (ctrl-tab) and "Select Previous Tab" (ctrl-shift-tab), which dispatch
// `CycleNextSession` and `CyclePrevSession` and are disabled while the active window has fewer
// than two tabs.
std::vector<vuvodo::platform::MenuItem> make_selection_menu_items(const vuvodo::App& app,
                                                                  std::shared_ptr<MenuHost> host);

}  // namespace vorn::app_menus
