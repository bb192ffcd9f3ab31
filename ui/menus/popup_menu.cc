/*
 * Builds the popup menus from the plain `MenuBar`, moving titles, keys and callbacks out of it,
 * and later refreshes their custom items. Submenus are built by recursion between `make_menu_item`
 * and `make_custom_item`. Each custom item starts in step with its stored properties, which the
 * update cycle relies on because it sends only differences.
 */
#include "ui/menus/popup_menu.h"

#include <array>
#include <utility>

#include "ui/menus/apply_changes.h"

namespace vuvodo::platform {
namespace {

struct StandardItem {
  std::string_view title;
  std::string_view key_equivalent;  // binding text; empty for none
};

// Indexed by the action's number.
constexpr std::array<StandardItem, 9> kStandardItems = {{
    {"Close Current Session", "cmd-w"},
    {"Hide Vorn", "cmd-h"},
    {"Hide Others", "alt-cmd-h"},
    {"Show All", ""},
    {"Quit Vorn", "cmd-q"},
    {"Zoom", ""},
    {"Minimize", "cmd-m"},
    {"Bring All to Front", ""},
    {"ToggleFullScreen", "ctrl-cmd-f"},
}};

PopupMenuItem make_standard_item(StandardAction action) {
  // `at` throws for an action number beyond the table, so a new action needs its row here, in the
  // same position.
  const StandardItem& standard = kStandardItems.at(static_cast<std::size_t>(action));
  PopupMenuItem item;
  item.title = standard.title;
  if (!standard.key_equivalent.empty()) {
    item.key_equivalent = Keystroke::parse(standard.key_equivalent).value();
  }
  item.standard_action = action;
  return item;
}

PopupMenuItem make_custom_item(CustomMenuItem custom) {
  auto data = std::make_shared<MenuItemData>();
  // These properties become the baseline for the first update cycle. A plain "Split" item without
  // a key causes just one `set_title` call below, as the other fields of a new `PopupMenuItem`
  // already match the blank properties.
  data->properties = {std::move(custom.title), std::move(custom.keystroke), custom.disabled,
                      custom.checked};
  data->on_trigger = std::move(custom.on_trigger);
  data->on_update = std::move(custom.on_update);
  PopupMenuItem item;
  // Only what differs from a blank item reaches the native side.
  apply_changes(MenuItemProperties{}, data->properties, item);
  item.data = std::move(data);
  if (custom.submenu) {
    item.submenu = std::make_unique<PopupMenu>();
    for (MenuItem& child : *custom.submenu) {
      item.submenu->items.push_back(make_menu_item(std::move(child)));
    }
  }
  return item;
}

}  // namespace

PopupMenuItem make_menu_item(MenuItem item) {
  if (auto* custom = std::get_if<CustomMenuItem>(&item.kind)) {
    return make_custom_item(std::move(*custom));
  }
  if (const auto* action = std::get_if<StandardAction>(&item.kind)) {
    return make_standard_item(*action);
  }
  PopupMenuItem separator;
  separator.separator = true;
  return separator;
}

MainMenu make_main_menu(MenuBar menu_bar) {
  MainMenu main_menu;
  for (Menu& menu : menu_bar) {
    // The check must come before the name is moved away and before the menu is appended, while
    // `size()` is still the index it will get. If several menus have this name, the last one wins.
    if (menu.name == "Window") {
      main_menu.windows_menu = main_menu.menus.size();
    }
    PopupMenu& popup = main_menu.menus.emplace_back();
    popup.title = std::move(menu.name);
    for (MenuItem& item : menu.items) {
      popup.items.push_back(make_menu_item(std::move(item)));
    }
  }
  return main_menu;
}

void menu_needs_update(PopupMenu& menu) {
  // The loop holds references into `menu.items`, so an `on_update` callback must not add or remove
  // items of this menu.
  for (PopupMenuItem& item : menu.items) {
    if (item.data) {
      run_update_cycle(item.data, item);
    }
  }
}

}  // namespace vuvodo::platform
