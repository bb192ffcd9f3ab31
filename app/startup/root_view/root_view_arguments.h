#pragma once

#include <filesystem>
#include <optional>

#include "app/settings/launch_config/launch_config.h"
#include "app/workspace/pane_group/pane_view_locator.h"
#include "app/workspace/persistence/app_state.h"
#include "app/workspace/resources/global_resource_handles.h"
#include "app/workspace/resources/open_launch_config_arg.h"
#include "ui/common/entity_id.h"

// The arguments of the "root_view:" actions, each moved into its dispatch.
namespace vorn::root_view {

using pane_group::PaneViewLocator;

// "root_view:open_new_from_path".
struct OpenPath {
  GlobalResourceHandles handles;
  std::filesystem::path path;
};

using vorn::OpenLaunchConfigArg;

// "root_view:open_from_restored": none when the session database could not be read.
struct OpenFromRestoredArg {
  GlobalResourceHandles handles;
  std::optional<app_state::AppState> restored;
};

// "root_view:add_session_at_path".
struct SessionPath {
  std::filesystem::path path;
};

// "root_view:handle_incoming_auth_url".
struct AuthUrl {
  std::string url;
};

}  // namespace vorn::root_view
