/*
 * Builds check-mark menu items that all come from one template, which differs per setting in
 * title, global action name and a predicate over the settings. Choosing an item sends the action
 * together with the settings channel; the item never changes its own check mark. The mark is
 * worked out afresh from the channel's receiver when the item is updated, so it also follows
 * changes made elsewhere.
 */
#include "app/workspace/app_menus/setting_toggle_items.h"

#include <string>
#include <string_view>
#include <utility>

#include "app/workspace/app_menus/weak_app.h"

namespace vorn::app_menus {
namespace {

using vuvodo::platform::CustomMenuItem;
using vuvodo::platform::MenuItem;
using vuvodo::platform::MenuItemProperties;

// `is_checked` maps the current settings to the check mark and is copied into the updater, so it
// must not refer to anything that ends with this call.
template <typename IsChecked>
MenuItem setting_toggle(const vuvodo::App& app, std::string title, std::string_view action_name,
                        SettingsChannel settings, IsChecked is_checked) {
  // Taken before `settings` is moved into the toggle closure below; reading it afterwards would
  // use a moved-from channel.
  auto receiver = settings.receiver;
  // The action name is copied into a string because the closure outlives this call and a view need
  // not.
  auto toggle = [weak = WeakApp(app), name = std::string(action_name),
                 settings = std::move(settings)] {
    if (std::optional<vuvodo::App> app = weak.lock()) {
      app->dispatch_global_action(name, settings);
    }
  };
  auto update = [receiver = std::move(receiver), is_checked](MenuItemProperties& item) {
    item.checked = is_checked(*receiver.read());
  };
  return {
      CustomMenuItem::create(std::move(title), std::move(toggle), std::move(update), std::nullopt)};
}

}  // namespace

MenuItem prompt_toggle_item(const vuvodo::App& app, SettingsChannel settings) {
  // The predicate is inverted because the title names the opposite of the setting: `honor_ps1`
  // false gives a checked item.
  return setting_toggle(app, "Use Vorn's Prompt", "app:toggle_user_ps1", std::move(settings),
                        [](const settings::Settings& s) { return !s.honor_ps1; });
}

MenuItem copy_on_select_item(const vuvodo::App& app, SettingsChannel settings) {
  return setting_toggle(app, "Copy on Select", "app:toggle_copy_on_select", std::move(settings),
                        [](const settings::Settings& s) { return s.copy_on_select; });
}

MenuItem compact_mode_item(const vuvodo::App& app, SettingsChannel settings) {
  return setting_toggle(
      app, "Compact Mode", "workspace:toggle_spacing", std::move(settings),
      [](const settings::Settings& s) { return s.spacing_mode == settings::SpacingMode::Compact; });
}

MenuItem debug_mode_item(const vuvodo::App& app, SettingsChannel settings) {
  return setting_toggle(app, "Debug Mode", "workspace:toggle_debug_mode", std::move(settings),
                        [](const settings::Settings& s) { return s.debug_mode; });
}

}  // namespace vorn::app_menus
