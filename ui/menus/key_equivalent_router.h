#pragma once

#include <functional>
#include <string>
#include <vector>

#include "ui/common/keystroke.h"
#include "ui/common/standard_action.h"
#include "ui/menus/popup_menu.h"

namespace vuvodo::platform {

// Offers a key-down to the menus before the key bindings see it, as a global menu bar would:
// each menu is brought up to date, then the first enabled item whose key equivalent is exactly
// `keystroke` takes it. None when no item does; a disabled item never does.
PopupMenuItem* find_key_equivalent(MainMenu& main_menu, const Keystroke& keystroke);
// A key the menus take whatever the key bindings say: an item's title and its key equivalent.
struct FixedMenuKey {
  std::string title;
  Keystroke keystroke;
  friend bool operator==(const FixedMenuKey&, const FixedMenuKey&) = default;
};
// The key equivalents of the enabled standard items and of the custom items that are never
// updated, in the order the router tries them. Nothing is updated on the way.
std::vector<FixedMenuKey> fixed_menu_keys(const MainMenu& main_menu);

// The key equivalent of every item at any depth, enabled or not, as the items stand.
std::vector<Keystroke> all_key_equivalents(const MainMenu& main_menu);

// Fires an item found so: a custom item its trigger, a standard item `on_standard`.
void fire_menu_item(PopupMenuItem& item, const std::function<void(StandardAction)>& on_standard);

}  // namespace vuvodo::platform
