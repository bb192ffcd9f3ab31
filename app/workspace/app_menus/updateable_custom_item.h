#pragma once

#include <memory>
#include <optional>
#include <string>

#include "app/settings/keyboard/custom_action.h"
#include "app/workspace/app_menus/menu_host.h"
#include "base/unique_function.h"
#include "ui/common/keystroke.h"
#include "ui/core/app.h"
#include "ui/menus/menu_bar.h"

namespace vorn::app_menus {

// The title of an item whose action has no described binding.
inline constexpr std::string_view kNoDescription = "<NO DESCRIPTION>";

// The default key equivalent of a custom action; none for an action without one.
std::optional<vuvodo::Keystroke> custom_shortcut(keyboard::CustomAction action);

// Dispatches the action to the active window's focused view chain, as its keystroke would;
// nothing without an active window.
base::UniqueFunction<void()> custom_action_dispatcher(const vuvodo::App& app,
                                                      keyboard::CustomAction action);

// Disables the item while no binding for the action is active in the focused chain; otherwise
// takes the title and the key equivalent from that binding.
base::UniqueFunction<void(vuvodo::platform::MenuItemProperties&)> custom_action_updater(
    const vuvodo::App& app, keyboard::CustomAction action);

// The "mac_menus" description of the action's binding, or `kNoDescription`.
std::string custom_action_title(const vuvodo::App& app, keyboard::CustomAction action);

// The menu item of a custom action: described title, default key equivalent, the dispatcher and
// the updater. The key-equivalent router fires it by its key while it is enabled.
vuvodo::platform::MenuItem updateable_custom_item(keyboard::CustomAction action,
                                                  const vuvodo::App& app);

// An item that dispatches a custom action but keeps the title and key it was built with.
vuvodo::platform::MenuItem fixed_custom_item(std::string title,
                                             std::optional<vuvodo::Keystroke> keystroke,
                                             keyboard::CustomAction action, const vuvodo::App& app);

// The item of an action that opens a view: as `updateable_custom_item`, or with `fixed` the title
// and key it was built with, and disabled while the host has only a stand-in for the view.
vuvodo::platform::MenuItem view_opening_item(keyboard::CustomAction action, const vuvodo::App& app,
                                             std::shared_ptr<const MenuHost> host,
                                             bool fixed = false);

}  // namespace vorn::app_menus
