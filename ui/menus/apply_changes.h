#pragma once

#include "ui/menus/menu_item_properties.h"
#include "ui/menus/native_menu_item.h"

namespace vuvodo::platform {

// Sends the native item only what differs between `old` and `next`: title, key equivalent,
// enabled state, check mark, in this order.
void apply_changes(const MenuItemProperties& old, const MenuItemProperties& next,
                   NativeMenuItem& item);

}  // namespace vuvodo::platform
