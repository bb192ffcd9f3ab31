#pragma once

#include <functional>

#include "app/settings/lifecycle.h"
#include "app/settings/settings.h"
#include "app/settings/watch/channel.h"
#include "app/workspace/persistence/app_state.h"
#include "app/workspace/persistence/writer.h"
#include "ui/core/app.h"

namespace vorn::workspace {

// The argument of "workspace:handle_system_theme_event".
struct SystemThemeEventArg {
  watch::Channel<settings::Settings> settings;
  bool is_dark = false;
};

// The argument of "workspace:app_lifecycle_changed".
struct LifecycleEventArg {
  settings::Lifecycle lifecycle;
  watch::Channel<settings::Lifecycle> channel;
};

// The layout of every open window, taken on the main thread.
using AppStateCollector = std::function<app_state::AppState(vuvodo::MutableAppContext&)>;

// Applies the theme of the followed light/dark pair that matches the new appearance; nothing
// while the theme does not follow the system.
void handle_system_theme_event(const SystemThemeEventArg& event);
// Hands the new lifecycle to every receiver of its channel.
void app_lifecycle_changed(const LifecycleEventArg& event);
// Sends the layout to the session writer, which coalesces layouts and never holds the sender;
// a writer that has gone is logged, and the layout is dropped.
void save_app(const sqlite::WriterSender& sender, const AppStateCollector& collect,
              vuvodo::MutableAppContext& cx);

// The workspace's application-wide actions, in this order: "workspace:handle_system_theme_event"
// (a SystemThemeEventArg), "workspace:toggle_debug_mode" (the settings channel),
// "workspace:app_lifecycle_changed" (a LifecycleEventArg) and "workspace:save_app" (the writer's
// sender). "workspace:toggle_spacing" and "workspace:handle_display_count_update" are setting
// changes and come with the other setting actions (settings::register_settings_actions): a
// name registered twice would run both handlers.
void register_global_actions(const vuvodo::App& app, AppStateCollector collect_app_state);

}  // namespace vorn::workspace
