#include "ui/menus/key_equivalent_router.h"

namespace vuvodo::platform {
namespace {

PopupMenuItem* find_in_menu(PopupMenu& menu, const Keystroke& keystroke) {
  menu_needs_update(menu);
  for (PopupMenuItem& item : menu.items) {
    if (item.enabled && item.key_equivalent == keystroke) return &item;
    if (item.enabled && item.submenu) {
      if (PopupMenuItem* found = find_in_menu(*item.submenu, keystroke)) return found;
    }
  }
  return nullptr;
}

}  // namespace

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
