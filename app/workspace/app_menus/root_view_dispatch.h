#pragma once

#include <string_view>

#include "ui/core/app.h"

namespace vorn::app_menus {

// Sends the action `name` (no argument) to the root view of every open window.
void dispatch_to_every_root_view(const vuvodo::App& app, std::string_view name);

}  // namespace vorn::app_menus
