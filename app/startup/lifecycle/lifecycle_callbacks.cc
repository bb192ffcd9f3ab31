/*
 * Translates what the platform application reports into the application's named actions,
 * focus-time records and session saves. One set of handles, const once installed, is shared by the
 * callbacks; the functions here keep no state of their own and ask the platform, the lifecycle
 * channel or the store when a report comes in. Lifecycle reports copy the current lifecycle,
 * change one field and publish the result, and the action's handler does the writing to the
 * channel. Apart from the callbacks, the upload and removal of the events kept by the last quit
 * also live here.
 */
#include "app/startup/lifecycle/lifecycle_callbacks.h"

#include <filesystem>
#include <system_error>

#include "app/services/telemetry/telemetry_api.h"
#include "app/startup/global_actions/global_actions.h"
#include "app/startup/lifecycle/lifecycle_event_arg.h"
#include "app/startup/lifecycle/notification_context.h"
#include "app/startup/lifecycle/open_urls.h"
#include "app/startup/root_view/root_view_arguments.h"
#include "app/workspace/quake_mode/quake_mode_actions.h"
#include "base/logging.h"

namespace vorn::app_lifecycle {
namespace {

using Handles = std::shared_ptr<const LifecycleHandles>;

auto lifecycle_callbacks_log() {
  static auto logger = base::logger("vorn::app_lifecycle");
  return logger;
}

// Without a session writer there is no sender, and saving does nothing.
void save_app(const LifecycleHandles& handles) {
  if (const auto& sender = handles.resources.model_event_sender) {
    handles.app.dispatch_global_action("workspace:save_app", *sender);
  }
}

void publish(const LifecycleHandles& handles, workspace::LifecycleEventArg arg) {
  handles.app.dispatch_global_action("workspace:app_lifecycle_changed", std::move(arg));
}

// Asks the platform for the active window at the time of the call, so the action gets the current
// window and not the one last published.
void update_quake_mode_state(const LifecycleHandles& handles) {
  handles.app.dispatch_global_action(
      "root_view:update_quake_mode_state",
      quake_mode::QuakeModeActiveWindowChange{handles.resources.settings,
                                              handles.platform->active_window_id()});
}

std::optional<std::string> signed_in_user_id(const LifecycleHandles& handles) {
  std::optional<server::User> user = handles.resources.server_api->user();
  if (!user) return std::nullopt;
  return user->local_id;
}

void record_daily_focus(const std::vector<telemetry::DailyFocusReport>& reports) {
  for (const telemetry::DailyFocusReport& report : reports) telemetry::record_daily_focus(report);
}

void become_active(const LifecycleHandles& handles) {
  // Starting from the current lifecycle keeps the active window as it is; only is_inactive
  // changes.
  workspace::LifecycleEventArg arg = make_lifecycle_event_arg(handles.resources.lifecycle);
  vuvodo::App::record_last_active_timestamp();
  record_daily_focus(handles.app_focus->focus_gained(handles.clock(), signed_in_user_id(handles)));
  arg.lifecycle.is_inactive = false;
  publish(handles, std::move(arg));
}

void resign_active(const LifecycleHandles& handles) {
  workspace::LifecycleEventArg arg = make_lifecycle_event_arg(handles.resources.lifecycle);
  arg.lifecycle.is_inactive = true;
  // Dispatched before the publication, so its handler runs while the lifecycle channel still holds
  // the previous value.
  update_quake_mode_state(handles);
  record_daily_focus(handles.app_focus->focus_lost(handles.clock(), signed_in_user_id(handles)));
  publish(handles, std::move(arg));
}

void screen_changed(const LifecycleHandles& handles) {
  // This action gets a copy of the settings to read, while the display count update gets the
  // channel, since it changes a setting.
  handles.app.dispatch_global_action("root_view:fit_quake_mode_window_within_active_screen",
                                     *handles.resources.settings.receiver.read());
  handles.app.dispatch_global_action("workspace:handle_display_count_update",
                                     handles.resources.settings);
}

void active_window_changed(const LifecycleHandles& handles) {
  workspace::LifecycleEventArg arg = make_lifecycle_event_arg(handles.resources.lifecycle);
  // Empty when none of the application's windows is active, and published as such.
  arg.lifecycle.active_window = handles.platform->active_window_id();
  update_quake_mode_state(handles);
  publish(handles, std::move(arg));
  save_app(handles);
}

void notification_clicked(const LifecycleHandles& handles, std::optional<std::string> payload) {
  if (!payload) {
    return;
  }
  auto context = notification::parse_notification_context(*payload);
  if (!context) {
    lifecycle_callbacks_log()->info("ignoring a notification click whose payload is not ours");
    return;
  }
  // std::get throws for any other alternative, so a new kind of notification context needs its own
  // branch before this line.
  const auto& origin = std::get<notification::BlockOrigin>(*context);
  const vuvodo::WindowId window_id{origin.window_id};
  // The ids come from the payload, and the window may have closed since the notification was
  // shown; such a click is dropped silently.
  if (!handles.app.is_window_open(window_id)) {
    return;
  }
  auto root_view = handles.app.update(
      [&](vuvodo::MutableAppContext& store) { return store.root_view_id(window_id); });
  if (!root_view) {
    return;
  }
  // The chain holds the root view alone, so the action is offered to it directly and to no view
  // inside it.
  const vuvodo::EntityId chain[] = {*root_view};
  handles.app.dispatch_action(window_id, chain, "root_view:handle_notification_click",
                              root_view::PaneViewLocator{vuvodo::EntityId{origin.pane_group_id},
                                                         vuvodo::EntityId{origin.pane_id}});
}

void new_window(const LifecycleHandles& handles) {
  vuvodo::App::record_last_active_timestamp();
  handles.app.dispatch_global_action("root_view:open_new", handles.resources);
  save_app(handles);
}

void will_terminate(const LifecycleHandles& handles) {
  // Recorded before the events are persisted, so that the last focus time is in the queue written
  // below.
  record_daily_focus(
      handles.app_focus->will_terminate(handles.clock(), signed_in_user_id(handles)));
  // Calling an empty std::function would throw; with no directory source the quit just keeps
  // nothing.
  if (!handles.application_data_directory) {
    return;
  }
  auto directory = handles.application_data_directory();
  if (!directory) {
    lifecycle_callbacks_log()->info(
        "no application data directory: the unsent usage events are dropped");
    return;
  }
  // The limit bounds the file: of 25 queued events, 20 are written.
  auto written = telemetry::TelemetryApi().persist_events(*directory / kTelemetryEventsFile,
                                                          kPersistedTelemetryLimit);
  if (written) {
    lifecycle_callbacks_log()->info("Successfully wrote telemetry events to disk");
  } else {
    lifecycle_callbacks_log()->error("Failed to write telemetry events to disk {}",
                                     written.error().to_string());
  }
}

// Linux desktops keep no application running without a window (there is no Dock to reopen it
// from): once the last window has gone, on a later turn, the application quits. A hidden
// hotkey window is still a window.
void window_will_close(const Handles& handles) {
  // The closing window is still in the store when this report comes, which is why the check for
  // remaining windows is posted and not made here.
  save_app(*handles);
  // Weakly: the platform's queue must not keep the callbacks' handles alive.
  handles->platform->run_on_main_thread([weak = std::weak_ptr(handles)] {
    // Holds the handles for the length of the task; null means the callbacks have been replaced
    // and there is nothing left to quit.
    Handles current = weak.lock();
    if (current && current->app.window_ids().empty()) current->platform->terminate();
  });
}

}  // namespace

void flush_persisted_events(const telemetry::TelemetryApi& api,
                            const std::filesystem::path& directory) {
  const std::filesystem::path file = directory / kTelemetryEventsFile;
  // A failed upload is only logged; control goes on to the removal below.
  if (auto flushed = api.flush_persisted_events_to_segment(file); !flushed) {
    lifecycle_callbacks_log()->error("Failed to flush segment events from disk {}",
                                     flushed.error().to_string());
  }
  // Sent, refused or unsendable, the events are not offered again: the next quit writes anew.
  std::error_code error;
  // The error_code overloads report failures without throwing. A missing file is normal, as after
  // a quit that kept nothing, and is not logged.
  if (std::filesystem::exists(file, error)) {
    std::filesystem::remove(file, error);
    if (error) {
      lifecycle_callbacks_log()->error("Failed to remove persisted event file {}", error.message());
    }
  }
}

void install_lifecycle_callbacks(LifecycleHandles handles) {
  // Taken out first because the handles become const on the next line, and nothing can be moved
  // out of them after that.
  auto finish_launching = std::move(handles.finish_launching);
  Handles shared = std::make_shared<const LifecycleHandles>(std::move(handles));
  vuvodo::platform::AppCallbacks callbacks;
  callbacks.on_finish_launching = std::move(finish_launching);
  callbacks.on_become_active = [shared] { become_active(*shared); };
  callbacks.on_screen_changed = [shared] { screen_changed(*shared); };
  callbacks.on_resign_active = [shared] { resign_active(*shared); };
  callbacks.on_will_terminate = [shared] { will_terminate(*shared); };
  callbacks.on_notification_clicked = [shared](std::optional<std::string> payload) {
    notification_clicked(*shared, std::move(payload));
  };
  callbacks.on_new_window = [shared] { new_window(*shared); };
  callbacks.on_open_urls = [shared](std::vector<std::string> texts) { open_urls(*shared, texts); };
  callbacks.on_os_appearance_changed = [shared](bool dark) {
    // Counted before the dispatch, so the change is already on record when the theme handler runs.
    // The handles are const, but the counter they point to is not.
    ++*shared->appearance_changes;
    shared->app.dispatch_global_action(
        "workspace:handle_system_theme_event",
        workspace::SystemThemeEventArg{shared->resources.settings, dark});
  };
  callbacks.on_active_window_changed = [shared] { active_window_changed(*shared); };
  // Passes the shared pointer itself, not the handles, because the posted task needs a weak
  // pointer made from it.
  callbacks.on_window_will_close = [shared] { window_will_close(shared); };
  // Moving or resizing changes only the layout, so these two save it and publish no lifecycle.
  callbacks.on_window_moved = [shared] { save_app(*shared); };
  callbacks.on_window_resized = [shared] { save_app(*shared); };
  callbacks.on_global_shortcut = [shared](const vuvodo::Keystroke& keystroke) {
    shared->app.on_global_shortcut_triggered(keystroke);
  };
  // The callbacks own the handles, which own the platform that stores the callbacks: all of them
  // live until the platform is given other callbacks.
  shared->platform->set_callbacks(std::move(callbacks));
}

}  // namespace vorn::app_lifecycle
