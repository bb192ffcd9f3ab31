#include "ui/menus/menu_item_data.h"

#include <utility>

#include "ui/menus/apply_changes.h"

namespace vuvodo::platform {

void run_update_cycle(std::shared_ptr<MenuItemData> data, NativeMenuItem& item) {
  MenuItemProperties next = data->properties;
  // Nothing of the data is borrowed during the callback, so it may read the item freely.
  if (data->on_update) data->on_update(next);
  apply_changes(data->properties, next, item);
  data->properties = std::move(next);
}

void trigger_menu_item(std::shared_ptr<MenuItemData> data) { data->on_trigger(); }

}  // namespace vuvodo::platform
