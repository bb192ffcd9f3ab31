#pragma once

#include <memory>
#include <string>

#include "app/workspace/app_menus/menu_host.h"
#include "ui/core/app.h"
#include "ui/menus/menu_bar.h"

namespace vorn::app_menus {

// Signs the user out: removes the stored user, then sends "root_view:sign_out" (no argument) to
// the root view of every window. When the stored user cannot be removed, every window stays
// signed in and the user is told.
vuvodo::platform::MenuItem sign_out_item(std::string title, const vuvodo::App& app,
                                         std::shared_ptr<MenuHost> host);

}  // namespace vorn::app_menus
