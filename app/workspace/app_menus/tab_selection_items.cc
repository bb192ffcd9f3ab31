/*
 * Builds the two menu items that move between tabs. Both come from one helper that takes the
 * dispatcher and the key from the same custom action, so the click and the shortcut cannot drift
 * apart.
 */
#include "app/workspace/app_menus/tab_selection_items.h"

#include <string>
#include <utility>

#include "app/workspace/app_menus/updateable_custom_item.h"

namespace vorn::app_menus {
namespace {

vuvodo::platform::MenuItem selection_item(std::string title, keyboard::CustomAction action,
                                          const vuvodo::App& app,
                                          const std::shared_ptr<MenuHost>& host) {
  // The updater shares ownership of the host, so the host lives at least as long as the item does.
  auto update = [host](vuvodo::platform::MenuItemProperties& item) {
    // Assigned in both directions, so the item is enabled again once a second tab exists: 0 or 1
    // tabs give true, 2 give false.
    item.disabled = host->active_window_tab_count() < 2;
  };
  return {vuvodo::platform::CustomMenuItem::create(std::move(title),
                                                   custom_action_dispatcher(app, action),
                                                   std::move(update), custom_shortcut(action))};
}

}  // namespace

std::vector<vuvodo::platform::MenuItem> make_selection_menu_items(const vuvodo::App& app,
                                                                  std::shared_ptr<MenuHost> host) {
  std::vector<vuvodo::platform::MenuItem> items;
  items.push_back(
      selection_item("Select Next Tab", keyboard::CustomAction::CycleNextSession, app, host));
  items.push_back(
      selection_item("Select Previous Tab", keyboard::CustomAction::CyclePrevSession, app, host));
  return items;
}

}  // namespace vorn::app_menus
