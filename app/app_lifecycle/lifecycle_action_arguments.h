/*
 * Plain payload structs, each dispatched under the action name quoted above it. They hold data and
 * no behaviour, so a sender and its handler have to agree on nothing but the fields.
 */
#pragma once

#include <filesystem>
#include <optional>

#include "app/resources/global_resource_handles.h"
#include "app/settings/settings.h"
#include "app/util/url.h"
#include "app/watch/channel.h"
#include "ui/common/entity_id.h"

// The arguments the lifecycle callbacks dispatch with their global and named actions.
namespace vorn::app_lifecycle {

// "workspace:handle_system_theme_event".
struct SystemThemeEvent {
  // A channel carries a receiver and a sender, so the handler can read the current settings as
  // well as publish changed ones.
  watch::Channel<settings::Settings> settings;
  bool is_dark = false;
};

// "root_view:update_quake_mode_state".
struct QuakeModeStateUpdate {
  watch::Channel<settings::Settings> settings;
  // Holds nothing when no window is given, so test it before use.
  std::optional<vuvodo::WindowId> active_window;
};

// "root_view:open_new_from_path".
struct OpenNewFromPath {
  GlobalResourceHandles handles;
  std::filesystem::path path;
};

// "root_view:add_session_at_path".
struct AddSessionAtPath {
  std::filesystem::path path;
};

// "root_view:handle_incoming_auth_url".
struct IncomingAuthUrl {
  util::Url url;
};

// "root_view:handle_notification_click".
struct NotificationClick {
  vuvodo::EntityId pane_group_id;
  vuvodo::EntityId pane_id;
};

}  // namespace vorn::app_lifecycle
