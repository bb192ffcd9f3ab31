#pragma once

#include <cstddef>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "ui/common/keystroke.h"
#include "ui/common/standard_action.h"
#include "ui/menus/menu_bar.h"
#include "ui/menus/menu_item_data.h"
#include "ui/menus/native_menu_item.h"

// The native side of menus on a desktop without a global menu bar: the menus open as popups
// inside the window, and their key equivalents are matched by the key-equivalent router.
namespace vuvodo::platform {

struct PopupMenu;

class PopupMenuItem final : public NativeMenuItem {
 public:
  void set_title(std::string_view title) override { this->title = title; }
  void set_key_equivalent(const std::optional<Keystroke>& keystroke) override {
    key_equivalent = keystroke;
  }
  void set_enabled(bool enabled) override { this->enabled = enabled; }
  void set_checked(bool checked) override { this->checked = checked; }

  std::string title;
  std::optional<Keystroke> key_equivalent;
  bool enabled = true;
  bool checked = false;
  bool separator = false;
  // One of the rows the Window menu lists the open windows with, or the separator above them.
  bool lists_windows = false;
  // Set on a standard item: the command it offers to the window.
  std::optional<StandardAction> standard_action;
  // Set on a custom item.
  std::shared_ptr<MenuItemData> data;
  std::unique_ptr<PopupMenu> submenu;
};

struct PopupMenu {
  std::string title;
  std::vector<PopupMenuItem> items;
};

struct MainMenu {
  std::vector<PopupMenu> menus;
  // The menu named exactly "Window", which lists the open windows.
  std::optional<std::size_t> windows_menu;
};

MainMenu make_main_menu(MenuBar menu_bar);
PopupMenuItem make_menu_item(MenuItem item);

// Runs the update cycle of each custom item of `menu`, as when it is about to open. Items of
// submenus are updated when their own menu opens.
void menu_needs_update(PopupMenu& menu);

}  // namespace vuvodo::platform
