#include "ui/menus/key_equivalent_router.h"

namespace vuvodo::platform {
namespace {

bool route_in_menu(PopupMenu& menu, const Keystroke& keystroke,
                   const std::function<void(StandardAction)>& on_standard) {
  menu_needs_update(menu);
  for (PopupMenuItem& item : menu.items) {
    if (item.enabled && item.key_equivalent == keystroke) {
      if (item.data) {
        trigger_menu_item(item.data);
      } else if (item.standard_action) {
        on_standard(*item.standard_action);
      }
      return true;
    }
    if (item.enabled && item.submenu && route_in_menu(*item.submenu, keystroke, on_standard)) {
      return true;
    }
  }
  return false;
}

}  // namespace

bool route_key_equivalent(MainMenu& main_menu, const Keystroke& keystroke,
                          const std::function<void(StandardAction)>& on_standard) {
  for (PopupMenu& menu : main_menu.menus) {
    if (route_in_menu(menu, keystroke, on_standard)) {
      return true;
    }
  }
  return false;
}

}  // namespace vuvodo::platform
