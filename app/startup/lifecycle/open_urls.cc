/*
 * Takes URLs handed to the app from outside and turns each into an action on a window. A URL that
 * names a local path becomes a session there; the others must pass the scheme, path and host
 * checks and are then routed by host. Actions for an existing window go to its root view, while
 * global actions cover the case where there is no window to use. Usage events are sent in the
 * background after the action is dispatched.
 */
#include "app/startup/lifecycle/open_urls.h"

#include <variant>

#include <fmt/format.h>

#include "app/config/channel_state.h"
#include "app/config/flag_states.h"
#include "app/services/server/usage_event.h"
#include "app/startup/global_actions/global_actions.h"
#include "app/startup/lifecycle/primary_window.h"
#include "app/config/url_scheme.h"
#include "app/startup/root_view/root_view_arguments.h"
#include "app/workspace/quake_mode/quake_mode_actions.h"
#include "base/logging.h"
#include "base/url.h"

namespace vorn::app_lifecycle {
namespace {

// Created on the first call and kept, so no logger is needed during static initialisation.
auto uri_log() {
  static auto logger = base::logger("vorn::util::uri");
  return logger;
}

std::optional<vuvodo::EntityId> root_view_of(const vuvodo::App& app, vuvodo::WindowId window_id) {
  return app.update([&](vuvodo::MutableAppContext& store) { return store.root_view_id(window_id); });
}

// The chain holds the root view alone. The type of `argument` is fixed by the caller, with
// std::monostate standing for an action that carries no data.
template <typename T>
void dispatch_to_root_view(const vuvodo::App& app, vuvodo::WindowId window_id,
                           vuvodo::EntityId root_view, std::string_view name, T argument) {
  const vuvodo::EntityId chain[] = {root_view};
  app.dispatch_action(window_id, chain, name, std::move(argument));
}

// Without a server API the event is dropped.
void record(const LifecycleHandles& handles, telemetry::TelemetryEvent event) {
  if (!handles.resources.server_api) {
    return;
  }
  auto background =
      handles.app.update([](vuvodo::MutableAppContext& store) { return store.background; });
  server::send_usage_event_detached(std::move(event), *background, *handles.resources.server_api);
}

void open_directory(const LifecycleHandles& handles, std::optional<vuvodo::WindowId> active,
                    std::filesystem::path path) {
  // A primary window that has no root view ends the request here: no new window is opened instead
  // and no usage event is recorded.
  if (auto window = app_lifecycle::get_primary_window(handles.app, active)) {
    auto root_view = root_view_of(handles.app, *window);
    if (!root_view) {
      return;
    }
    dispatch_to_root_view(handles.app, *window, *root_view, "root_view:add_session_at_path",
                          root_view::SessionPath{std::move(path)});
    // The new tab changed the window's layout.
    if (const auto& sender = handles.resources.model_event_sender) {
      handles.app.dispatch_global_action("workspace:save_app", *sender);
    }
  } else {
    handles.app.dispatch_global_action("root_view:open_new_from_path",
                                       root_view::OpenPath{handles.resources, std::move(path)});
  }
  record(handles, telemetry::TelemetryEvent(telemetry::events::NewSessionFromDirectory{}));
}

// The reason an application URL is refused, worded as the log shows it.
std::optional<std::string> refusal(const base::Url& url) {
  // The scheme depends on the running channel, so a URL meant for another channel's build is
  // refused even when its path and host are right.
  const std::string_view expected = channel::url_scheme(channel::ChannelState::channel());
  if (url.scheme != expected) {
    return fmt::format("Received url with unexpected scheme: {} ", url.scheme);
  }
  if (url.path != "/desktop_redirect") {
    return fmt::format("Received url with unexpected path: {} ", url.path);
  }
  // The caller dereferences url.host once this function returns nothing, so this check has to stay
  // ahead of the routing.
  if (!url.host) {
    return std::string("Received url with no host str");
  }
  return std::nullopt;
}

void open_application_url(const LifecycleHandles& handles, std::optional<vuvodo::WindowId> active,
                          const base::Url& url) {
  if (auto reason = refusal(url)) {
    uri_log()->error("custom URI is invalid: {}", *reason);
    return;
  }
  if (*url.host == "auth") {
    // Sign-in concerns the whole app, so each window with a root view gets the URL, not just the
    // primary one; a window without a root view is skipped.
    for (vuvodo::WindowId window_id : handles.app.window_ids()) {
      if (auto root_view = root_view_of(handles.app, window_id)) {
        // The log gets the shortened form, while the root view gets the full URL with its query.
        uri_log()->info("Dispatched url: {} to window id: {}", url.loggable(), window_id.value);
        dispatch_to_root_view(handles.app, window_id, *root_view,
                              "root_view:handle_incoming_auth_url", root_view::AuthUrl{url.to_string()});
      }
    }
    return;
  }
  // With the flag off, a team URL falls through to the unexpected-host error at the end.
  if (*url.host == "team" && features::is_enabled(features::FeatureFlag::TeamWorkflows)) {
    if (auto window = app_lifecycle::get_primary_window(handles.app, active)) {
      if (auto root_view = root_view_of(handles.app, *window)) {
        dispatch_to_root_view(handles.app, *window, *root_view, "root_view:open_team_settings_menu",
                              std::monostate{});
      }
    } else {
      handles.app.dispatch_global_action("root_view:open_new", handles.resources);
    }
    record(handles, telemetry::TelemetryEvent(telemetry::events::OpenTeamFromUri{}));
    return;
  }
  uri_log()->error("custom URI is invalid: Received url with unexpected host: {}", *url.host);
}

}  // namespace

void open_urls(const LifecycleHandles& handles, const std::vector<std::string>& texts) {
  for (const std::string& text : texts) {
    auto url = base::parse_url(text);
    if (!url) {
      uri_log()->warn("Unable to parse received url: {}", url.error().to_string());
      continue;
    }
    // Read again for each URL, since handling the one before may have changed which window is
    // active.
    const std::optional<vuvodo::WindowId> active = handles.platform->active_window_id();
    // Scheme, host and path only: a sign-in redirect's query holds its result.
    uri_log()->info("received url {}", url->loggable());
    // Tested before the application rules, because a local path URL would fail their scheme check.
    if (auto path = base::to_local_path(*url)) {
      open_directory(handles, active, std::move(*path));
    } else {
      open_application_url(handles, active, *url);
    }
  }
}

}  // namespace vorn::app_lifecycle
