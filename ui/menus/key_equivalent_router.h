#pragma once

#include <functional>

#include "ui/keymap/keystroke.h"
#include "ui/keymap/standard_action.h"
#include "ui/menus/popup_menu.h"

namespace vuvodo::platform {

// Offers a key-down to the menus before the key bindings see it, as a global menu bar would:
// each menu is brought up to date, then the first enabled item whose key equivalent is exactly
// `keystroke` fires (a custom item its trigger, a standard item `on_standard`). Returns whether
// an item consumed the key; a disabled item never does.
bool route_key_equivalent(MainMenu& main_menu, const Keystroke& keystroke,
                          const std::function<void(StandardAction)>& on_standard);

}  // namespace vuvodo::platform
