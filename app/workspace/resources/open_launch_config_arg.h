#pragma once

#include "app/settings/launch_config/launch_config.h"
#include "app/workspace/resources/global_resource_handles.h"

namespace vorn {

// The argument of "root_view:open_launch_config": the handles the new windows get, and the
// configuration they are built from.
struct OpenLaunchConfigArg {
  GlobalResourceHandles handles;
  launch_config::LaunchConfig config;
};

}  // namespace vorn
