/*
 * Registers the workspace's named actions with the app and holds the functions behind them. Theme,
 * debug mode and lifecycle actions write through the channel carried in their argument, while
 * saving collects the app's state and passes it to the session writer.
 */
#include "app/startup/global_actions/global_actions.h"

#include <utility>

#include "app/settings/settings_actions.h"
#include "app/settings/settings_setters.h"
#include "base/logging.h"
#include "ui/core/action_registry.h"

namespace vorn::workspace {
namespace {

spdlog::logger& global_actions_log() {
  static const auto logger = base::logger("vorn::workspace::global_actions");
  return *logger;
}

}  // namespace

// Picks the user's theme for the system's new mode: with a stored pair, a dark event applies
// `pair->dark` and records SystemTheme::Dark together with it.
void handle_system_theme_event(const SystemThemeEventArg& event) {
  // The pair is copied, so the temporary from read() is gone before the setter below writes to the
  // settings.
  const std::optional<theme::SelectedSystemThemes> pair =
      event.settings.receiver.read()->selected_system_themes;
  // Without a chosen pair the current theme stays as it is.
  if (!pair) {
    return;
  }
  settings::set_theme_and_system_theme(
      event.settings.sender, event.is_dark ? pair->dark : pair->light,
      event.is_dark ? settings::SystemTheme::Dark : settings::SystemTheme::Light);
}

void app_lifecycle_changed(const LifecycleEventArg& event) {
  event.channel.sender.update_without_waiting(
      [&](settings::Lifecycle& current) { current = event.lifecycle; });
}

void save_app(const sqlite::WriterSender& sender, const AppStateCollector& collect,
              vuvodo::MutableAppContext& cx) {
  // The state is collected before the send is tried, so that work is done even if the writer has
  // gone. A failed send is logged and that snapshot is dropped; nothing is retried here.
  if (!sender.send(sqlite::SaveAppState{collect(cx)})) {
    global_actions_log().error(
        "Error trying to send model event SendError {{ .. }}: the session writer has gone");
  }
}

void register_global_actions(const vuvodo::App& app, AppStateCollector collect_app_state) {
  using SettingsChannel = watch::Channel<settings::Settings>;
  app.add_global_action<SystemThemeEventArg>(
      "workspace:handle_system_theme_event",
      [](const SystemThemeEventArg& event, vuvodo::MutableAppContext&) {
        handle_system_theme_event(event);
      });
  app.add_global_action<SettingsChannel>(
      "workspace:toggle_debug_mode",
      [](const SettingsChannel& channel, vuvodo::MutableAppContext&) {
        settings::toggle_debug_mode(channel.sender);
      });
  app.add_global_action<LifecycleEventArg>(
      "workspace:app_lifecycle_changed",
      [](const LifecycleEventArg& event, vuvodo::MutableAppContext&) {
        app_lifecycle_changed(event);
      });
  // The action owns the collector and runs it on each dispatch, so each save holds the state of
  // that moment. Anything the collector refers to must live as long as the registered action.
  app.add_global_action<sqlite::WriterSender>(
      "workspace:save_app", [collect = std::move(collect_app_state)](
                                const sqlite::WriterSender& sender, vuvodo::MutableAppContext& cx) {
        save_app(sender, collect, cx);
      });
}

}  // namespace vorn::workspace
