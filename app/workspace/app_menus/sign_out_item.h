#pragma once

#include <memory>
#include <string>

#include "app/workspace/app_menus/menu_host.h"
#include "ui/core/app.h"
#include "ui/menus/menu_bar.h"

namespace vorn::app_menus {

// Signs the user out: removes the stored user, and once it is gone sends "root_view:sign_out"
// (no argument) to the root view of every window; until then every window stays signed in. When
// the stored user cannot be removed, they stay signed in and the user is told.
vuvodo::platform::MenuItem sign_out_item(std::string title, const vuvodo::App& app,
                                         std::shared_ptr<MenuHost> host);

}  // namespace vorn::app_menus
