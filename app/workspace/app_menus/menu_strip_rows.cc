/*
 * Turns the items of a menu into rows for the in-window popup, each selectable row carrying its
 * index as the action to send.
 */
#include "app/workspace/app_menus/menu_strip_rows.h"

#include <string>

namespace vorn::app_menus {

std::vector<MenuStripRow> menu_strip_rows(const vuvodo::platform::PopupMenu& menu) {
  std::vector<MenuStripRow> rows;
  rows.reserve(menu.items.size());
  for (std::size_t row = 0; row < menu.items.size(); ++row) {
    const vuvodo::platform::PopupMenuItem& item = menu.items[row];
    // A separator takes up a row too, so row numbers stay equal to item indices: after an item and
    // a separator, the next item sends row 2.
    if (item.separator) {
      rows.push_back(MenuStripRow::separator());
      continue;
    }
    std::string label = item.checked ? "✓ " + item.title : item.title;
    if (item.submenu) label += " ›";
    auto fields = menu::MenuItemFields<MenuStripAction>::create(std::move(label))
                      .with_on_select_action(ChooseStripItem{row});
    if (item.key_equivalent) fields.key_shortcut = item.key_equivalent->displayed();
    fields.disabled = !item.enabled;
    rows.push_back(MenuStripRow::item(std::move(fields)));
  }
  return rows;
}

}  // namespace vorn::app_menus
