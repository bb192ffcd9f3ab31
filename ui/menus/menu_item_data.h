#pragma once

#include <memory>

#include "base/unique_function.h"
#include "ui/menus/menu_item_properties.h"
#include "ui/menus/native_menu_item.h"

namespace vuvodo::platform {

// What a native custom item keeps: the properties last applied to it and its two callbacks.
// Shared, so that a callback which drops the menu cannot free the data it runs from.
struct MenuItemData {
  MenuItemProperties properties;
  base::UniqueFunction<void()> on_trigger;
  base::UniqueFunction<void(MenuItemProperties&)> on_update;
};

// The update cycle: `on_update` edits a copy of the current properties, the item receives the
// differences and the copy becomes current.
void run_update_cycle(std::shared_ptr<MenuItemData> data, NativeMenuItem& item);

// Runs `on_trigger`, holding a reference of its own for the call.
void trigger_menu_item(std::shared_ptr<MenuItemData> data);

}  // namespace vuvodo::platform
