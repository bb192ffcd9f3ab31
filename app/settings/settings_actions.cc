/*
 * Connects named global actions to the setters. Dispatching an action with the settings channel
 * runs one setter on that channel's sender, which changes the live value. The toggles registered
 * here also write to the shared store, while debug mode and the display count stay in memory.
 */
#include "app/settings/settings_actions.h"

#include "app/settings/settings_setters.h"
#include "ui/core/action_registry.h"

namespace vorn::settings {

void toggle_debug_mode(const watch::Sender<Settings>& sender) {
  sender.update_without_waiting([](Settings& next) { next.debug_mode = !next.debug_mode; });
}

void register_settings_actions(const vuvodo::App& app, std::shared_ptr<UserDefaultsStore> store,
                               std::function<std::uint64_t()> display_count) {
  using Channel = watch::Channel<Settings>;
  // Each toggle captures the shared_ptr by value, so the store lives as long as the registered
  // action.
  app.add_global_action<Channel>(
      "app:toggle_user_ps1", [store](const Channel& channel, vuvodo::MutableAppContext&) {
        toggle_honor_ps1_and_write_to_user_defaults(channel.sender, *store);
      });
  app.add_global_action<Channel>(
      "app:toggle_copy_on_select", [store](const Channel& channel, vuvodo::MutableAppContext&) {
        toggle_copy_on_select_and_write_to_user_defaults(channel.sender, *store);
      });
  app.add_global_action<Channel>(
      "workspace:toggle_spacing", [store](const Channel& channel, vuvodo::MutableAppContext&) {
        toggle_spacing_and_write_to_user_defaults(channel.sender, *store);
      });
  app.add_global_action<Channel>("workspace:handle_display_count_update",
                                 [display_count = std::move(display_count)](
                                     const Channel& channel, vuvodo::MutableAppContext&) {
                                   // The count is asked for at dispatch, before the settings
                                   // update begins, so the platform call does not run under the
                                   // update's lock.
                                   set_display_count(channel.sender, display_count());
                                 });
}

}  // namespace vorn::settings
