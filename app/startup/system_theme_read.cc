/*
 * Asks in the background whether the desktop is dark and, if so, hands the answer to the main
 * thread, which updates the settings and then announces the change as a global action.
 */
#include "app/startup/system_theme_read.h"

#include <memory>
#include <utility>

#include "app/startup/global_actions/global_actions.h"
#include "app/workspace/app_menus/weak_app.h"

namespace vorn::startup {

void read_system_theme(const vuvodo::App& app, watch::Channel<settings::Settings> settings,
                       std::function<bool()> desktop_is_dark,
                       std::shared_ptr<const std::uint64_t> appearance_changes) {
  // Copied before the task is queued, so a change reported while the question is open shows as a
  // difference: 0 here, 1 after one report.
  const std::uint64_t changes_before = *appearance_changes;
  app.update([&](vuvodo::MutableAppContext& cx) {
    // Weak handles let the app and its foreground end while the answer is pending.
    cx.background->spawn([weak_app = app_menus::WeakApp(cx), main = std::weak_ptr(cx.foreground),
                          settings = std::move(settings),
                          desktop_is_dark = std::move(desktop_is_dark),
                          appearance_changes = std::move(appearance_changes), changes_before] {
      // Light is what start-up already assumed, so nothing is posted.
      if (!desktop_is_dark()) return;
      std::shared_ptr<vuvodo::Foreground> foreground = main.lock();
      if (!foreground) return;
      foreground->post([weak_app, settings, appearance_changes, changes_before] {
        std::optional<vuvodo::App> alive = weak_app.lock();
        if (!alive || *appearance_changes != changes_before) return;
        // Known even while the theme does not follow the desktop: turning that on picks the
        // dark theme of the pair.
        settings.sender.update_without_waiting(
            [](settings::Settings& next) { next.system_theme = settings::SystemTheme::Dark; });
        alive->dispatch_global_action("workspace:handle_system_theme_event",
                                      workspace::SystemThemeEventArg{settings, true});
      });
    });
  });
}

}  // namespace vorn::startup
