#include "app/startup/startup_registrations.h"

#include <utility>

#include "app/editor/view/editor_bindings.h"
#include "app/settings/settings_actions.h"
#include "app/settings/settings_setters.h"
#include "app/startup/global_actions/app_state_snapshot.h"
#include "app/startup/global_actions/global_actions.h"
#include "app/startup/root_view/root_view.h"
#include "app/startup/root_view/root_view_init.h"
#include "app/terminal/find/find_bindings.h"
#include "app/terminal/input/input_bindings.h"
#include "app/terminal/view/terminal_bindings.h"
#include "app/widgets/menu/menu_bindings.h"
#include "app/widgets/modal/modal_bindings.h"
#include "app/workspace/pane_group/pane_group_bindings.h"
#include "app/workspace/settings_modal/settings_action.h"
#include "app/workspace/workspace_bindings.h"
#include "ui/keymap/binding.h"

namespace vorn::startup {
namespace {

using SettingsChannel = watch::Channel<settings::Settings>;

// The two setting switches the application menu's items dispatch by name.
void register_app_toggles(const vuvodo::App& app,
                          const std::shared_ptr<settings::UserDefaultsStore>& store) {
  app.add_global_action<SettingsChannel>(
      "app:toggle_user_ps1", [store](const SettingsChannel& channel, vuvodo::MutableAppContext&) {
        settings::toggle_honor_ps1_and_write_to_user_defaults(channel.sender, *store);
      });
  app.add_global_action<SettingsChannel>(
      "app:toggle_copy_on_select",
      [store](const SettingsChannel& channel, vuvodo::MutableAppContext&) {
        settings::toggle_copy_on_select_and_write_to_user_defaults(channel.sender, *store);
      });
}

}  // namespace

void register_modules(const vuvodo::App& app, std::shared_ptr<vuvodo::platform::Platform> platform,
                      std::shared_ptr<settings::UserDefaultsStore> store) {
  register_app_toggles(app, store);
  workspace::init(app, [](const vuvodo::App& registering) {
    workspace::register_global_actions(registering, workspace::get_app_state);
  });
  pane_group::init(app);
  terminal::init(app);
  terminal::input::init(app);
  editor::init(app);
  menu::init(app);
  modal::init(app);
  app.add_bindings({vuvodo::Binding::make(
      "escape", settings_modal::SettingsAction{settings_modal::settings_action::Close{}},
      "SettingsModal")});
  root_view::init<root_view::RootView>(app);
  terminal::find::init(app);
  settings::register_settings_actions(app, std::move(store), [platform = std::move(platform)] {
    return static_cast<std::uint64_t>(platform->display_count());
  });
}

}  // namespace vorn::startup
