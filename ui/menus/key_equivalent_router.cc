/*
 * Walks the menus depth first, either to find the item that takes a keystroke or to list the keys
 * the menus hold. The search updates each menu as it reaches it, while the two listings read the
 * items as they stand. The item found is a pointer into the menu tree, valid only while the
 * vectors holding it are left alone.
 */
#include "ui/menus/key_equivalent_router.h"

#include "ui/menus/menu_item_data.h"

namespace vuvodo::platform {
namespace {

PopupMenuItem* find_in_menu(PopupMenu& menu, const Keystroke& keystroke) {
  // Updating comes first because it can change the enabled state and key equivalent compared
  // below.
  menu_needs_update(menu);
  for (PopupMenuItem& item : menu.items) {
    if (item.enabled && item.key_equivalent == keystroke) return &item;
    // A disabled parent closes off its whole submenu, whose items are then neither updated nor
    // matched.
    if (item.enabled && item.submenu) {
      if (PopupMenuItem* found = find_in_menu(*item.submenu, keystroke)) return found;
    }
  }
  return nullptr;
}

void add_fixed_keys(const PopupMenu& menu, std::vector<FixedMenuKey>& keys) {
  for (const PopupMenuItem& item : menu.items) {
    if (!item.enabled) continue;
    // An item with `on_update` may change its key or become disabled later, so its key does not
    // count as fixed.
    const bool fixed = item.standard_action || (item.data && !item.data->on_update);
    if (fixed && item.key_equivalent) keys.push_back({item.title, *item.key_equivalent});
    if (item.submenu) add_fixed_keys(*item.submenu, keys);
  }
}

void add_all_keys(const PopupMenu& menu, std::vector<Keystroke>& keys) {
  for (const PopupMenuItem& item : menu.items) {
    if (item.key_equivalent) keys.push_back(*item.key_equivalent);
    if (item.submenu) add_all_keys(*item.submenu, keys);
  }
}

}  // namespace

std::vector<Keystroke> all_key_equivalents(const MainMenu& main_menu) {
  std::vector<Keystroke> keys;
  for (const PopupMenu& menu : main_menu.menus) add_all_keys(menu, keys);
  return keys;
}

std::vector<FixedMenuKey> fixed_menu_keys(const MainMenu& main_menu) {
  std::vector<FixedMenuKey> keys;
  for (const PopupMenu& menu : main_menu.menus) add_fixed_keys(menu, keys);
  return keys;
}

PopupMenuItem* find_key_equivalent(MainMenu& main_menu, const Keystroke& keystroke) {
  for (PopupMenu& menu : main_menu.menus) {
    if (PopupMenuItem* found = find_in_menu(menu, keystroke)) return found;
  }
  return nullptr;
}

void fire_menu_item(PopupMenuItem& item, const std::function<void(StandardAction)>& on_standard) {
  if (item.data) {
    trigger_menu_item(item.data);
  } else if (item.standard_action) {
    on_standard(*item.standard_action);
  }
}

}  // namespace vuvodo::platform
