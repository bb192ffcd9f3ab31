#pragma once

#include <filesystem>
#include <memory>
#include <optional>
#include <variant>
#include <vector>

#include "app/settings/launch_config/launch_config.h"
#include "app/workspace/pane_group/pane_group.h"
#include "app/workspace/persistence/app_state.h"
#include "app/workspace/resources/global_resource_handles.h"

namespace vorn::workspace {

// What a new workspace's tabs start from.
namespace new_workspace_source {
// One tab in the default directory.
struct Empty {};
// The tabs of one window of a launch configuration.
struct Template {
  std::vector<launch_config::TabTemplate> tabs;
};
// A window read from the session database; absent when there was none to restore.
struct Restored {
  std::optional<app_state::WindowSnapshot> window;
  std::shared_ptr<const app_state::BlockLists> block_lists =
      std::make_shared<const app_state::BlockLists>();
};
// One tab in this directory.
struct Path {
  std::optional<std::filesystem::path> directory;
};
}  // namespace new_workspace_source

using NewWorkspaceSource = std::variant<new_workspace_source::Empty, new_workspace_source::Template,
                                        new_workspace_source::Restored, new_workspace_source::Path>;

struct WorkspaceArgs {
  NewWorkspaceSource source;
  GlobalResourceHandles resources;
  // The service's time, for an update that must be installed by a deadline.
  std::shared_ptr<const server::ServerTime> server_time;
};

}  // namespace vorn::workspace
