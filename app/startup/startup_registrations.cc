/*
 * Fills one application object with key bindings and named actions by handing `app` to each
 * feature area in turn. Areas with an init function register themselves, while three bindings are
 * built here in place. Nothing is returned: the results stay in `app`, and `store` and `platform`
 * are used only by the settings actions at the end.
 */
#include "app/startup/startup_registrations.h"

#include <utility>

#include "app/editor/view/editor_bindings.h"
#include "app/onboarding/resource_center/resource_center_view.h"
#include "app/onboarding/survey/onboarding_view.h"
#include "app/onboarding/tips/tips_view.h"
#include "app/settings/settings_actions.h"
#include "app/startup/global_actions/global_actions.h"
#include "app/startup/root_view/root_view.h"
#include "app/startup/root_view/root_view_init.h"
#include "app/terminal/find/find_bindings.h"
#include "app/terminal/input/input_bindings.h"
#include "app/terminal/view/terminal_bindings.h"
#include "app/terminal/voltron/voltron.h"
#include "app/terminal/workflows/workflows_view.h"
#include "app/widgets/menu/menu_bindings.h"
#include "app/widgets/modal/modal_bindings.h"
#include "app/workspace/app_state_snapshot.h"
#include "app/workspace/changelog_view.h"
#include "app/workspace/launch_config_save/launch_config_save_modal.h"
#include "app/workspace/pane_group/pane_group_bindings.h"
#include "app/workspace/reward_view.h"
#include "app/workspace/settings_modal/settings_action.h"
#include "app/workspace/share_modal/share_modal.h"
#include "app/workspace/theme_chooser/theme_chooser.h"
#include "app/workspace/workspace_bindings.h"
#include "ui/keymap/binding.h"

namespace vorn::startup {
void register_modules(const vuvodo::App& app, std::shared_ptr<vuvodo::platform::Platform> platform,
                      std::shared_ptr<settings::UserDefaultsStore> store) {
  // The global actions go in through a callback that `workspace::init` receives, so that call
  // decides when they register. `get_app_state` is passed as a function and not called here.
  workspace::init(app, [](const vuvodo::App& registering) {
    workspace::register_global_actions(registering, workspace::get_app_state);
  });
  pane_group::init(app);
  share_modal::ShareModal::init(app);
  terminal::init(app);
  terminal::input::init(app);
  workflows::view::WorkflowsView::init(app);
  voltron::Voltron::init(app);
  editor::init(app);
  menu::init(app);
  modal::init(app);
  workspace::ThemeChooser::init(app);
  tips::init(app);
  resource_center::init(app);
  survey::init(app);
  // Escape is bound here and again just below to a different Close action; the last argument,
  // "SettingsModal" or "LaunchConfigSaveModal", tells the two apart.
  app.add_bindings({vuvodo::Binding::make(
      "escape", settings_modal::SettingsAction{settings_modal::settings_action::Close{}},
      "SettingsModal")});
  app.add_bindings({vuvodo::Binding::make(
      "escape",
      launch_config_save::LaunchConfigSaveAction{launch_config_save::save_action::Close{}},
      "LaunchConfigSaveModal")});
  app.add_bindings(
      {vuvodo::Binding::make(workspace::ChangelogView::kEnterKeystroke,
                             workspace::ChangelogView::EnterChangelog{}, "changelog")});
  root_view::init<root_view::RootView>(app);
  root_view::init_auth_view(app);
  workspace::init_reward_view(app);
  terminal::find::init(app);
  // Both pointers are moved from here, so code added after this call must not use them. The lambda
  // shares ownership of the platform and asks for the count on each call, so a display attached
  // after start-up is counted too.
  settings::register_settings_actions(app, std::move(store), [platform = std::move(platform)] {
    return static_cast<std::uint64_t>(platform->display_count());
  });
}

}  // namespace vorn::startup
