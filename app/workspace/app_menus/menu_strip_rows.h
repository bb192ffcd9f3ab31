#pragma once

#include <vector>

#include "app/widgets/menu/menu_item.h"
#include "app/workspace/app_menus/menu_strip_action.h"
#include "ui/menus/popup_menu.h"

namespace vorn::app_menus {

using MenuStripRow = menu::MenuItem<MenuStripAction>;

// The rows of the in-window form of one menu, as its items stand now: a row per item with its
// key equivalent, greyed while disabled, a check mark while checked, "›" on a submenu.
std::vector<MenuStripRow> menu_strip_rows(const vuvodo::platform::PopupMenu& menu);

}  // namespace vorn::app_menus
