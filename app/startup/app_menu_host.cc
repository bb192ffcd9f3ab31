/*
 * Answers what the application menus need from the running program: boxed arguments for actions,
 * the state of the active window, and side effects such as opening a link. The arguments and the
 * user's email come straight from the stored handles, while the calls that need the live
 * application lock the weak reference first and do their work inside `update`. When the
 * application is gone, those calls give 0, an error or nothing.
 */
#include "app/startup/app_menu_host.h"

#include <utility>

#include "app/startup/root_view/root_view_arguments.h"
#include "app/workspace/workspace.h"
#include "base/logging.h"

namespace vorn::startup {

AppMenuHost::AppMenuHost(const vuvodo::App& app, GlobalResourceHandles handles)
    : app_(app), handles_(std::move(handles)) {}

vuvodo::AnyBox AppMenuHost::open_new_argument() const { return vuvodo::AnyBox::make(handles_); }

vuvodo::AnyBox AppMenuHost::open_launch_config_argument(
    const launch_config::LaunchConfig& config) const {
  return vuvodo::AnyBox::make(root_view::OpenLaunchConfigArg{handles_, config});
}

std::optional<vuvodo::AnyBox> AppMenuHost::save_app_argument() const {
  // The box holds the sender itself, not the wrapper around it, so the empty case is answered
  // before the dereference.
  if (!handles_.model_event_sender) return std::nullopt;
  return vuvodo::AnyBox::make(*handles_.model_event_sender);
}

std::size_t AppMenuHost::active_window_tab_count() const {
  std::optional<vuvodo::App> app = app_.lock();
  if (!app) return 0;
  return app->update([](vuvodo::MutableAppContext& cx) -> std::size_t {
    const std::optional<vuvodo::WindowId> active = cx.platform->active_window_id();
    if (!active) return 0;
    // Only the first workspace of the active window is counted. No active window and no workspace
    // in it both give 0, just like an ended application.
    auto workspaces = cx.views_of_type<workspace::Workspace>(*active);
    if (!workspaces || workspaces->empty()) return 0;
    return cx.view(workspaces->front()).tabs().size();
  });
}

std::optional<std::string> AppMenuHost::signed_in_user_email() const {
  std::optional<server::User> user = handles_.server_api->user();
  // An empty email counts as none, so a returned value is never an empty string.
  if (!user || user->metadata.email.empty()) return std::nullopt;
  return user->metadata.email;
}

void AppMenuHost::remove_stored_user(base::UniqueFunction<void(base::Result<void>)> done) {
  std::optional<vuvodo::App> app = app_.lock();
  if (!app) return;
  app->update([&](vuvodo::MutableAppContext& cx) {
    // The task owns its storage handle and callback and uses nothing of this object, which need
    // not outlive it.
    cx.background->spawn([storage = handles_.secure_storage,
                          main = std::weak_ptr(cx.foreground->dispatcher()),
                          done = std::move(done)]() mutable {
      // A null storage skips the removal and still reports a default result to `done`.
      base::Result<void> removed =
          storage ? storage->remove_from_secure_storage("User") : base::Result<void>{};
      // Once the program is ending nobody waits for the answer.
      if (auto dispatcher = main.lock()) {
        dispatcher->run_on_main_thread(
            [removed = std::move(removed), done = std::move(done)]() mutable {
              done(std::move(removed));
            });
      }
    });
  });
}

void AppMenuHost::show_error_toast(std::string_view message) {
  // Logged ahead of the early returns, so the message is kept even when no window can show it.
  base::logger("vorn::app_menus")->error("{}", message);
  std::optional<vuvodo::App> app = app_.lock();
  if (!app) return;
  app->update([&](vuvodo::MutableAppContext& cx) {
    const std::optional<vuvodo::WindowId> active = cx.platform->active_window_id();
    if (!active) return;
    auto workspaces = cx.views_of_type<workspace::Workspace>(*active);
    if (!workspaces || workspaces->empty()) return;
    cx.update_view(workspaces->front(),
                   [&](workspace::Workspace& shown, workspace::Workspace::Cx& wcx) {
                     shown.show_error_toast(std::string(message), wcx);
                   });
  });
}

base::Result<void> AppMenuHost::open_url(std::string_view url,
                                         vuvodo::platform::LateOpenFailure on_late_failure) {
  std::optional<vuvodo::App> app = app_.lock();
  if (!app) return base::make_error("The application has ended");
  return app->update([&](vuvodo::MutableAppContext& cx) {
    // The closure runs before `update` returns, so the callback can be captured by reference and
    // moved on from here.
    return cx.platform->open_url(url, std::move(on_late_failure));
  });
}

// A palette action needs both the shared palette view and its own content view, so one of them
// missing is enough for true. Actions outside this list give false.
bool AppMenuHost::opens_missing_view(keyboard::CustomAction action) const {
  using keyboard::CustomAction;
  using workspace::kViewLanded;
  switch (action) {
    case CustomAction::ShowAboutVorn:
    case CustomAction::ShowPreferences:
    case CustomAction::ShowKeybindings:
    case CustomAction::ShowAppearance:
    case CustomAction::ViewSharedBlocks:
      return !kViewLanded<workspace::SettingsModal>;
    case CustomAction::CommandPalette:
      return !kViewLanded<workspace::PaletteView> || !kViewLanded<workspace::CommandPalette>;
    case CustomAction::NavigationPalette:
      return !kViewLanded<workspace::PaletteView> || !kViewLanded<workspace::NavigationPalette>;
    case CustomAction::LaunchConfigPalette:
      return !kViewLanded<workspace::PaletteView> || !kViewLanded<workspace::LaunchConfigPalette>;
    default:
      return false;
  }
}

}  // namespace vorn::startup
