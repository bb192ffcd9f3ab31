/*
 * Builds a menu-bar item for a custom action, with one callback for firing it and one for
 * refreshing it. The title and keystroke passed in are worked out once, when the item is made.
 * Both callbacks look the app up again through a weak reference each time they run.
 */
#include "app/util/custom_action_menu_item.h"

#include <memory>
#include <string>

namespace vorn::util {
namespace {

// The store owns the menu bar, so its items hold the store only weakly: a strong reference
// would keep both alive for ever.
std::optional<vuvodo::App> app_of(const std::weak_ptr<vuvodo::AppCell>& weak) {
  std::shared_ptr<vuvodo::AppCell> cell = weak.lock();
  // Once the store is gone, both callbacks do nothing.
  if (!cell) {
    return std::nullopt;
  }
  return vuvodo::App::from_store(*cell->borrow());
}

}  // namespace

vuvodo::platform::MenuItem custom_action_menu_item(const vuvodo::App& app, CustomAction action) {
  const auto tag = static_cast<uint64_t>(action);
  // The title falls back to the action's name in the table when the app has no description for
  // this tag.
  std::string title = app.description_for_custom_action(tag, "mac_menus")
                          .value_or(std::string(custom_action_name(action)));
  std::weak_ptr<vuvodo::AppCell> weak =
      app.update([](vuvodo::MutableAppContext& store) { return store.weak_self; });
  auto on_trigger = [weak, action] {
    std::optional<vuvodo::App> app = app_of(weak);
    if (!app) {
      return;
    }
    // The window is looked up when the item fires, so the action goes to the one active at that
    // moment; with no active window it is dropped.
    std::optional<vuvodo::WindowId> window_id = app->update(
        [](vuvodo::MutableAppContext& store) { return store.platform->active_window_id(); });
    if (window_id) {
      app->dispatch_custom_action(action, *window_id);
    }
  };
  auto on_update = [weak, tag](vuvodo::platform::MenuItemProperties& properties) {
    if (std::optional<vuvodo::App> app = app_of(weak)) {
      app->update_custom_action_binding(tag, properties, trigger_to_keystroke);
    }
  };
  return {vuvodo::platform::CustomMenuItem::create(
      std::move(title), std::move(on_trigger), std::move(on_update),
      trigger_to_keystroke(vuvodo::Trigger{vuvodo::Trigger::Custom{tag}}))};
}

}  // namespace vorn::util
