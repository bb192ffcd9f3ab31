#pragma once

#include <cstddef>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "app/settings/settings.h"
#include "app/settings/watch/channel.h"
#include "app/widgets/menu/menu.h"
#include "app/workspace/app_menus/menu_strip_action.h"
#include "ui/core/view_context.h"
#include "ui/elements/mouse_state.h"
#include "ui/menus/popup_menu.h"

namespace vorn::app_menus {

// The application's menus inside the window, for desktops without a global menu bar: a strip of
// menu titles; a click on one opens its items below it, brought up to date first as a native
// menu would be. A click on an item runs it, Escape or a click elsewhere closes the menu. Built
// from the menus installed with `App::set_menu_bar`; without them the strip is empty.
class MenuStrip {
 public:
  using Event = std::monostate;
  using Action = MenuStripAction;
  using MenuView = menu::Menu<MenuStripAction>;
  using Cx = vuvodo::ViewContext<MenuStrip>;

  static constexpr float kHeight = 24;
  static constexpr float kMenuWidth = 280;

  static std::string_view ui_name() { return "MenuStrip"; }

  static MenuStrip create(watch::Receiver<settings::Settings> settings, Cx& cx);

  // The menu shown, by its place in the strip; none while closed.
  std::optional<std::size_t> open_menu() const;
  const vuvodo::ViewHandle<MenuView>& menu_view() const { return menu_; }
  // Where the title of a menu was last painted, so a menu can hang from it.
  std::string title_position_id(std::size_t menu) const;

  void handle_action(const MenuStripAction& action, Cx& cx);
  vuvodo::ElementBox render(const vuvodo::AppContext&) const;

 private:
  // The menu shown: a menu of the strip, then the rows of the submenus entered.
  struct Shown {
    std::size_t menu = 0;
    std::vector<std::size_t> submenu_rows;
  };

  MenuStrip(watch::Receiver<settings::Settings> settings,
            std::shared_ptr<vuvodo::platform::MainMenu> main_menu,
            vuvodo::ViewHandle<MenuView> menu);

  // Items' updaters enter the store, so they run after this update, then the menu opens.
  void open_after_update(Shown shown, Cx& cx);
  void show(Shown shown, Cx& cx);
  void close(Cx& cx);
  void handle_menu_event(menu::MenuEvent event, Cx& cx);
  static vuvodo::platform::PopupMenu* find_popup(vuvodo::platform::MainMenu* main_menu,
                                                 const Shown& shown);

  watch::Receiver<settings::Settings> settings_;
  // The menus are built once at start-up; holding them keeps every shown item valid.
  std::shared_ptr<vuvodo::platform::MainMenu> main_menu_;
  vuvodo::ViewHandle<MenuView> menu_;
  std::vector<vuvodo::MouseStateHandle> title_mouse_states_;
  std::optional<Shown> shown_;
  // What had the focus before the menu took it; it gets it back when the menu closes.
  std::optional<vuvodo::EntityId> focus_before_;
};

}  // namespace vorn::app_menus
