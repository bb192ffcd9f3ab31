/*
 * Turns custom actions into menu items by combining a title, a default key, a dispatcher and,
 * where wanted, an updater. The closures hold the application weakly and do nothing once it is
 * gone. The item builders differ in what may change after creation: everything the binding
 * supplies, nothing at all, or the enabled state as the host decides.
 */
#include "app/workspace/app_menus/updateable_custom_item.h"

#include <memory>
#include <utility>

#include "app/workspace/app_menus/weak_app.h"

namespace vorn::app_menus {

using vuvodo::platform::CustomMenuItem;
using vuvodo::platform::MenuItem;
using vuvodo::platform::MenuItemProperties;

// Goes through the action's menu trigger, and an empty result there simply yields an item without
// a key.
std::optional<vuvodo::Keystroke> custom_shortcut(keyboard::CustomAction action) {
  return keyboard::trigger_to_keystroke(keyboard::menu_trigger(action));
}

base::UniqueFunction<void()> custom_action_dispatcher(const vuvodo::App& app,
                                                      keyboard::CustomAction action) {
  return [weak = WeakApp(app), action] {
    std::optional<vuvodo::App> app = weak.lock();
    if (!app) {
      return;
    }
    // The window is looked up when the item is chosen, not when it is built. The update ends
    // before the dispatch below, because the application cannot be entered again from inside one.
    std::optional<vuvodo::WindowId> window_id = app->update(
        [](vuvodo::MutableAppContext& store) { return store.platform->active_window_id(); });
    if (window_id) {
      app->dispatch_custom_action(action, *window_id);
    }
  };
}

base::UniqueFunction<void(MenuItemProperties&)> custom_action_updater(
    const vuvodo::App& app, keyboard::CustomAction action) {
  // The action's numeric value is the tag its binding is looked up by, here and in
  // `custom_action_title`, so both must cast the same enum.
  return [weak = WeakApp(app), tag = static_cast<uint64_t>(action)](MenuItemProperties& item) {
    if (std::optional<vuvodo::App> app = weak.lock()) {
      app->update_custom_action_binding(tag, item);
    }
  };
}

std::string custom_action_title(const vuvodo::App& app, keyboard::CustomAction action) {
  return app.description_for_custom_action(static_cast<uint64_t>(action), "mac_menus")
      .value_or(std::string(kNoDescription));
}

MenuItem updateable_custom_item(keyboard::CustomAction action, const vuvodo::App& app) {
  return {CustomMenuItem::create(custom_action_title(app, action),
                                 custom_action_dispatcher(app, action),
                                 custom_action_updater(app, action), custom_shortcut(action))};
}

MenuItem fixed_custom_item(std::string title, std::optional<vuvodo::Keystroke> keystroke,
                           keyboard::CustomAction action, const vuvodo::App& app) {
  // No updater is passed, so the given title and key are not replaced by those of the binding.
  return {CustomMenuItem::create(std::move(title), custom_action_dispatcher(app, action), nullptr,
                                 std::move(keystroke))};
}

MenuItem view_opening_item(keyboard::CustomAction action, const vuvodo::App& app,
                           std::shared_ptr<const MenuHost> host, bool fixed) {
  base::UniqueFunction<void(MenuItemProperties&)> updater;
  // With `fixed` the updater stays empty, which the closure below tests for before calling it.
  if (!fixed) updater = custom_action_updater(app, action);
  return {CustomMenuItem::create(
      custom_action_title(app, action), custom_action_dispatcher(app, action),
      [updater = std::move(updater), host = std::move(host),
       action](MenuItemProperties& item) mutable {
        if (updater) updater(item);
        // Runs after the binding's updater so that the updater cannot overwrite the disabled
        // state. A null host skips the check.
        if (host && host->opens_missing_view(action)) item.disabled = true;
      },
      custom_shortcut(action))};
}

}  // namespace vorn::app_menus
