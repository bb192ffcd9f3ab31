#pragma once

#include "app/util/custom_action.h"
#include "ui/core/app.h"
#include "ui/menus/menu_bar.h"

namespace vorn::util {

// The menu-bar item of a custom action. It shows the action's default keystroke as its key
// equivalent, so the key-equivalent router fires it; each time its menu is brought up to date
// it takes its title, enabled state and key from the binding the focused view has for the tag.
// Firing it dispatches the action to the active window.
vuvodo::platform::MenuItem custom_action_menu_item(const vuvodo::App& app, CustomAction action);

}  // namespace vorn::util
