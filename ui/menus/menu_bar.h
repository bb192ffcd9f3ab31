#pragma once

#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <variant>
#include <vector>

#include "base/unique_function.h"
#include "ui/common/keystroke.h"
#include "ui/common/standard_action.h"
#include "ui/menus/menu_item_properties.h"

// The application's menus as plain data, turned into native menu items by `make_main_menu`.
namespace vuvodo::platform {

struct MenuItem;

struct CustomMenuItem {
  std::string title;
  std::optional<Keystroke> keystroke;
  bool disabled = false;
  bool checked = false;
  base::UniqueFunction<void()> on_trigger;
  // Runs each time the item's menu is about to open, to refresh what the item shows. None for
  // an item that never changes: its key equivalent is one of the menus' fixed keys.
  base::UniqueFunction<void(MenuItemProperties&)> on_update;
  std::optional<std::vector<MenuItem>> submenu;

  // Defined after `MenuItem`: a local item's destructor needs `MenuItem` complete.
  template <typename Trigger, typename Update>
  static CustomMenuItem create(std::string title, Trigger on_trigger, Update on_update,
                               std::optional<Keystroke> keystroke);
};

struct Separator {};

struct MenuItem {
  std::variant<CustomMenuItem, Separator, StandardAction> kind;
};

template <typename Trigger, typename Update>
CustomMenuItem CustomMenuItem::create(std::string title, Trigger on_trigger, Update on_update,
                                      std::optional<Keystroke> keystroke) {
  CustomMenuItem item;
  item.title = std::move(title);
  item.keystroke = std::move(keystroke);
  item.on_trigger = std::move(on_trigger);
  item.on_update = std::move(on_update);
  return item;
}

struct Menu {
  std::string name;
  std::vector<MenuItem> items;
};

using MenuBar = std::vector<Menu>;

}  // namespace vuvodo::platform
